/*
 * Answers DeviceTool's network questions. Local and hardware addresses come from a fresh list of
 * interfaces; the public one comes from an HTTP request set up by two environment variables, whose
 * answer is passed on only if it is an address.
 */
#include <sys/socket.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "device/device_tool.h"
#include "device/extranet_answer.h"
#include "device/http_get.h"
#include "engine/core/log.h"

namespace {

constexpr double kDefaultTimeoutSeconds = 10;
constexpr std::size_t kMaxAnswer = 64 * 1024;  // an address is a few dozen bytes

// Two digits a byte, high half first: 0xA4 gives kHex[10] and kHex[4], "A4". The loop variable is
// unsigned so that bytes from 0x80 up do not become negative indexes.
std::string HexOf(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char byte : bytes) {
    hex.push_back(kHex[byte >> 4]);
    hex.push_back(kHex[byte & 15]);
  }
  return hex;
}

// HOVERBIRDS_IP_TIMEOUT: seconds, more than 0 and at most an hour; else the default, with a
// warning when the setting holds something else.
std::chrono::milliseconds ExtranetTimeout() {
  double seconds = kDefaultTimeoutSeconds;
  const char* text = std::getenv("HOVERBIRDS_IP_TIMEOUT");
  // An unset or empty variable takes the default without a warning.
  if (text && *text) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // The whole text must be a number: "5s" stops at the s and is refused. The finite test also
    // refuses "nan" and "inf".
    if (end != text && *end == '\0' && std::isfinite(value) && value > 0 && value <= 3600) {
      seconds = value;
    } else {
      engine::Log::Tagged("warning", std::string("HOVERBIRDS_IP_TIMEOUT '") + text +
                                         "' is not a number of seconds above 0 and up to 3600;"
                                         " waiting 10 s");
    }
  }
  // 2.5 becomes 2500 ms. A tiny setting such as 0.0001 rounds to 0, which the floor raises to 1
  // ms.
  return std::chrono::milliseconds(std::max<long long>(1, std::llround(seconds * 1000)));
}

}  // namespace

std::optional<std::string> DeviceTool::GetLocalIp(AddressType addressType) {
  // Tells "no IPv6 on this system" apart from "no such address", which is an empty string.
  if (addressType == AddressType::IPv6 && !Ipv6Supported()) return std::nullopt;
  int family = addressType == AddressType::IPv6 ? AF_INET6 : AF_INET;
  std::string result;
  for (const NetworkInterface& entry : ListNetworkInterfaces())
    for (const UnicastAddress& address : entry.addresses)
      if (address.family == family) result = address.text;
  return result;
}

std::string DeviceTool::GetExtranetIp() {
  const char* endpoint = std::getenv("HOVERBIRDS_IP_ENDPOINT");
  if (!endpoint || !*endpoint) return "";
  std::optional<std::string> body = HttpGet(endpoint, ExtranetTimeout(), kMaxAnswer);
  if (!body) return "";
  return AddressInAnswer(*body);
}

std::vector<std::string> DeviceTool::GetMACList(OperationalStatus operationalStatus,
                                                bool isAppendName) {
  std::vector<std::string> list;
  std::vector<NetworkInterface> interfaces = ListNetworkInterfaces();
  // Only a wholly empty interface list prints the message; when no interface has the wanted
  // status, the result is just empty.
  if (interfaces.empty()) {
    std::puts("找不到可用的网卡！");
    std::fflush(stdout);
    return list;
  }
  for (const NetworkInterface& entry : interfaces) {
    if (entry.operationalStatus != operationalStatus) continue;
    // An empty hardware address still gives an entry: "" or just "(NAME)".
    std::string item = HexOf(entry.hardwareAddress);
    if (isAppendName) item += "(" + entry.name + ")";
    list.push_back(item);
  }
  return list;
}
