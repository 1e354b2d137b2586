/*
 * Supplies the NTP servers to ask and splits an entry into host and port. The environment setting
 * replaces the built-in list as a whole when it yields at least one entry, so the resulting list
 * is never empty. Entries stay plain text until ParseServerEntry is called on each.
 */
#include "timekeeping/ntp_server_list.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kServerSetting = "HOVERBIRDS_NTP_SERVERS";

const std::vector<std::string>& DefaultServers() {
  static const std::vector<std::string> servers = {
      "cn.pool.ntp.org",   "ntp1.aliyun.com",  "ntp2.aliyun.com", "ntp3.aliyun.com",
      "ntp4.aliyun.com",   "ntp5.aliyun.com",  "ntp6.aliyun.com", "cn.pool.ntp.org",
      "asia.pool.ntp.org", "time.windows.com", "ntp.tencent.com",
  };
  return servers;
}

std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r\n";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> SplitEntries(std::string_view text) {
  std::vector<std::string> entries;
  while (true) {
    auto comma = text.find(',');
    // Without a comma the count is npos, which takes the rest of the text. " a, ,b" gives "a" and
    // "b": blank entries are dropped.
    std::string_view entry = Trim(text.substr(0, comma));
    if (!entry.empty()) entries.emplace_back(entry);
    if (comma == std::string_view::npos) return entries;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

std::vector<std::string> NtpServerList() {
  const char* setting = std::getenv(kServerSetting);
  std::vector<std::string> entries = setting ? SplitEntries(setting) : std::vector<std::string>{};
  return entries.empty() ? DefaultServers() : entries;
}

ServerAddress ParseServerEntry(const std::string& entry, std::uint16_t defaultPort) {
  auto colon = entry.find(':');
  // Two or more colons mean no port is split off, so an IPv6 address such as "::1" stays whole as
  // the host.
  if (colon == std::string::npos || colon == 0 || entry.find(':', colon + 1) != std::string::npos) {
    return {entry, defaultPort};
  }
  const char* first = entry.data() + colon + 1;
  const char* last = entry.data() + entry.size();
  unsigned port = 0;
  auto [end, error] = std::from_chars(first, last, port);
  // The number must reach the end of the entry: "host:1123" gives port 1123, but "host:12x",
  // "host:" and "host:70000" keep the whole text as host name.
  if (error != std::errc() || end != last || first == last || port < 1 || port > 65535) {
    return {entry, defaultPort};
  }
  return {entry.substr(0, colon), static_cast<std::uint16_t>(port)};
}
