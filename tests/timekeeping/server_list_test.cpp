/*
 * Checks how the time-server setting becomes a list of entries, and how one entry is split into
 * host and port.
 */
#include <gtest/gtest.h>

#include <set>

#include "timekeeping/ntp_server_list.h"
#include "timekeeping/time_test_support.h"

namespace {

TEST(NtpServerListTest, DefaultsNameTenServersWithTheNationalZoneTwice) {
  // The cast gives the list a single element type. A setting of nothing but blanks and commas has
  // no entries and counts as unset.
  for (const char* setting : {static_cast<const char*>(nullptr), "", " , ,"}) {
    SCOPED_TRACE(setting ? setting : "unset");
    ScopedEnv env("HOVERBIRDS_NTP_SERVERS", setting);
    std::vector<std::string> servers = NtpServerList();
    ASSERT_EQ(servers.size(), 11u);
    EXPECT_EQ(servers[0], servers[7]);
    EXPECT_EQ(std::set<std::string>(servers.begin(), servers.end()).size(), 10u);
  }
}

TEST(NtpServerListTest, SettingReplacesTheDefaults) {
  ScopedEnv env("HOVERBIRDS_NTP_SERVERS", " 127.0.0.1:5000 ,,localhost,");
  EXPECT_EQ(NtpServerList(), (std::vector<std::string>{"127.0.0.1:5000", "localhost"}));
}

TEST(NtpServerListTest, EntryCarriesAnOptionalPort) {
  struct Case {
    const char* entry;
    const char* host;
    std::uint16_t port;
  };
  // A port is split off only if it is a whole number from 1 to 65535; otherwise the full text
  // stays the host and the default 123 applies. So "h:65535" is split and "h:65536" is not. An
  // IPv6 address needs brackets to carry a port.
  const Case cases[] = {
      {"time.example", "time.example", 123},
      {"127.0.0.1:5000", "127.0.0.1", 5000},
      {"h:65535", "h", 65535},
      {"h:0", "h:0", 123},
      {"h:65536", "h:65536", 123},
      {"h:12x", "h:12x", 123},
      {"h:", "h:", 123},
      {"::1", "::1", 123},
      {"[::1]", "::1", 123},
      {"[::1]:5000", "::1", 5000},
      {"[::1]:0", "[::1]:0", 123},
      {"[::1]x", "[::1]x", 123},
      {"[::1", "[::1", 123},
      {"[]:5000", "[]:5000", 123},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    ServerAddress address = ParseServerEntry(c.entry, 123);
    EXPECT_EQ(address.host, c.host);
    EXPECT_EQ(address.port, c.port);
  }
}

}  // namespace
