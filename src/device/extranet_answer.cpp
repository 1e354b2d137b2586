/*
 * Strips line breaks and keeps the rest only if inet_pton reads it.
 */
#include "device/extranet_answer.h"

#include <arpa/inet.h>
#include <netinet/in.h>

std::string AddressInAnswer(std::string_view body) {
  std::string address;
  for (char c : body)
    if (c != '\r' && c != '\n') address.push_back(c);
  // Sixteen bytes, room for either family.
  in6_addr bytes{};
  // c_str() would end at an embedded NUL and hide what follows it.
  bool isAddress = address.find('\0') == std::string::npos &&
                   (inet_pton(AF_INET, address.c_str(), &bytes) == 1 ||
                    inet_pton(AF_INET6, address.c_str(), &bytes) == 1);
  return isAddress ? address : "";
}
