// A what-is-my-IP answer: the result is empty or an address without line breaks.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdlib>
#include <string_view>

#include "device/extranet_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string address =
      AddressInAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
  if (address.empty()) return 0;
  in6_addr bytes{};
  bool isAddress = inet_pton(AF_INET, address.c_str(), &bytes) == 1 ||
                   inet_pton(AF_INET6, address.c_str(), &bytes) == 1;
  if (!isAddress || address.find_first_of("\r\n") != std::string::npos) std::abort();
  return 0;
}
