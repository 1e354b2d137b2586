/*
 * Chooses the time servers to ask and splits an entry into host and port. NtpServerList reads the
 * environment on each call and falls back to a built-in list when the setting is unset or holds
 * only blanks and commas. Entries are not checked there; ParseServerEntry takes them one at a time
 * and reports no error, since what it cannot split becomes the host on the default port.
 */
#include "timekeeping/ntp_server_list.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kServerSetting = "HOVERBIRDS_NTP_SERVERS";

// Built once, on the first call; NtpServerList hands out copies, so callers cannot alter it.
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
  // A non-blank character exists here, so the search from the end cannot fail. The view still
  // points into TEXT.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> SplitEntries(std::string_view text) {
  std::vector<std::string> entries;
  while (true) {
    auto comma = text.find(',');
    // Without a comma the count is npos, which takes the rest of the text. Empty pieces are
    // dropped: "a, ,b," gives "a" and "b".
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

namespace {

// The port in TEXT (1 to 65535), or nothing.
std::optional<std::uint16_t> PortOf(std::string_view text) {
  unsigned port = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be digits: "123x" stops early, "-1" and "+1" do not parse, and a number
  // too big for unsigned sets the error. "0" and "70000" parse but fail the range.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || port < 1 ||
      port > 65535) {
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(port);
}

}  // namespace

ServerAddress ParseServerEntry(const std::string& entry, std::uint16_t defaultPort) {
  // "[ADDRESS]" or "[ADDRESS]:PORT": an IPv6 address, whose colons are its own.
  if (entry.size() > 2 && entry.front() == '[') {
    const auto close = entry.find(']');
    if (close != std::string::npos && close > 1) {
      const std::string host = entry.substr(1, close - 1);
      // A view of ENTRY itself; viewing the result of entry.substr would leave it pointing at a
      // destroyed temporary.
      const std::string_view rest = std::string_view(entry).substr(close + 1);
      if (rest.empty()) return {host, defaultPort};
      if (rest.front() == ':') {
        if (std::optional<std::uint16_t> port = PortOf(rest.substr(1))) return {host, *port};
      }
    }
    // "[::1]x", "[::1]:0" and "[]:123" end here, kept whole with their brackets.
    return {entry, defaultPort};
  }
  auto colon = entry.find(':');
  if (colon == std::string::npos || colon == 0 || entry.find(':', colon + 1) != std::string::npos) {
    return {entry, defaultPort};  // a bare name, or an IPv6 address without brackets
  }
  std::optional<std::uint16_t> port = PortOf(std::string_view(entry).substr(colon + 1));
  // "host:abc" stays whole as the host, colon included, while "host:123" is split.
  if (!port) return {entry, defaultPort};
  return {entry.substr(0, colon), *port};
}
