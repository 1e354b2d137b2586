// A browser page has no blocking HTTP GET on its main thread (and no libcurl): every GET gives
// nothing, as a failed one does, and the caller carries on without the answer.
#include "device/http_get.h"

std::optional<std::string> HttpGet(const std::string&, std::chrono::milliseconds, std::size_t) {
  return std::nullopt;
}
