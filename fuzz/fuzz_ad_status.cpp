// The SDK's status answer and the ad information inside it: always a text for the label.
#include <string>

#include "ads/ad_information_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StatusQueryText(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
