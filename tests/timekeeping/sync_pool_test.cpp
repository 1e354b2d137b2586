/*
 * Checks the pool that asks the listed servers one after another until one gives a usable time.
 * Each test starts fake servers on loopback, lists them in order with UseServers, then judges by
 * the returned time, the log lines and the requests that arrived. A failed query logs its cause
 * and the next entry is tried; when none is left, the device clock supplies the time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "timekeeping/fake_ntp_server.h"
#include "timekeeping/save_time.h"
#include "timekeeping/time_test_support.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Half a second before the fixture's clock, so an answer ending in .000 cannot be the device
// clock's.
const std::uint32_t kMarch19 = NtpSeconds(2024, 3, 19, 7, 49, 4);

class SyncPoolTest : public TimeTest {};

struct DecodeCase {
  const char* name;
  std::uint32_t seconds, fraction;
  const char* expected;  // UTC
};

TEST_F(SyncPoolTest, ReadsTransmitTimestampWithMillisecondsAndBothEras) {
  // Seconds with the top bit set count from 1900; the rest belong to the next era, 2^32 s later.
  // So 0xffffffff is 06:28:15 and 0 is 06:28:16 on the same day, and 0x80000000 is the earliest
  // time. The fraction is cut, not rounded: 0xffffffff gives .999. Era 1 starts here with fraction
  // 1 because an all-zero timestamp means that no time was sent.
  const DecodeCase cases[] = {
      {"whole second", kMarch19, 0, "2024-03-19 07:49:04.000"},
      {"half second", kMarch19, 1u << 31, "2024-03-19 07:49:04.500"},
      {"largest fraction", kMarch19, 0xffffffffu, "2024-03-19 07:49:04.999"},
      {"last second of era 0", 0xffffffffu, 0, "2036-02-07 06:28:15.000"},
      {"first instant of era 1", 0, 1, "2036-02-07 06:28:16.000"},
      {"era 1", NtpSeconds(2040, 1, 1, 0, 0, 0), 0, "2040-01-01 00:00:00.000"},
      {"earliest era-0 time", 0x80000000u, 0, "1968-01-20 03:14:08.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeNtpServer server({c.seconds, c.fraction});
    UseServers({server.Entry()});
    EXPECT_EQ(Text(SaveTime::GetNetworkTimePool()), c.expected);
  }
}

TEST_F(SyncPoolTest, FirstAnswerEndsThePoolWithOneLogLine) {
  FakeNtpServer first({kMarch19, 0});
  // A minute later than the first, so an answer from the wrong server would read 07:50:04.
  FakeNtpServer second({kMarch19 + 60, 0});
  UseServers({first.Entry(), second.Entry()});

  EXPECT_EQ(Text(SaveTime::GetNetworkTimePool()), "2024-03-19 07:49:04.000");
  EXPECT_THAT(log->Lines(), ElementsAre("获取网络时间：3/19/2024 7:49:04 AM"));
  EXPECT_EQ(second.Requests(), 0);
}

// The request is a client's, 0x1B and zeros, but for a transmit timestamp no one can guess.
TEST_F(SyncPoolTest, EachRequestCarriesItsOwnRandomTransmitTimestamp) {
  FakeNtpServer server({kMarch19, 0});
  UseServers({server.Entry()});
  std::vector<std::vector<std::uint8_t>> transmits;
  for (int i = 0; i < 3; ++i) {
    SaveTime::GetNetworkTimePool();
    std::vector<std::uint8_t> request = server.LastRequest();
    // The slices below reach up to byte 47, so a shorter request must end the test here.
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x1B);
    // Bytes 1 to 39 are zero; 40 to 47 are the transmit timestamp, which a reply has to repeat as
    // its origin.
    EXPECT_EQ(std::vector<std::uint8_t>(request.begin() + 1, request.begin() + 40),
              std::vector<std::uint8_t>(39, 0));
    transmits.emplace_back(request.begin() + 40, request.end());
    EXPECT_NE(transmits.back(), std::vector<std::uint8_t>(8, 0));
  }
  EXPECT_NE(transmits[0], transmits[1]);
  EXPECT_NE(transmits[1], transmits[2]);
}

TEST_F(SyncPoolTest, FailedQueryIsLoggedAndTheNextEntryAnswers) {
  struct Case {
    const char* name;
    std::optional<FakeReply> reply;  // none: a closed port
    const char* message;
  };
  // The header byte holds two bits of leap indicator, three of version and three of mode. 0x1b is
  // 00 011 011, mode 3; 0x1d is 00 011 101, mode 5; 0xdc is 11 011 100, leap indicator 3 in an
  // otherwise normal server reply.
  const Case cases[] = {
      {"short reply", FakeReply{kMarch19, 0, 47}, "reply of 47 bytes"},
      {"zero transmit timestamp", FakeReply{0, 0}, "no transmit time"},
      {"refused", std::nullopt, "Connection refused"},
      {"client mode", FakeReply{kMarch19, 0, 48, {}, false, 0x1b}, "mode 3"},
      {"broadcast mode", FakeReply{kMarch19, 0, 48, {}, false, 0x1d}, "mode 5"},
      {"unsynchronised", FakeReply{kMarch19, 0, 48, {}, false, 0xdc}, "leap indicator 3"},
      {"kiss-o'-death", FakeReply{kMarch19, 0, 48, {}, false, 0x1c, 0, "RATE"},
       "kiss-o'-death from the server, code RATE"},
      {"stratum 16", FakeReply{kMarch19, 0, 48, {}, false, 0x1c, 16}, "stratum 16"},
      {"origin not echoed", FakeReply{.seconds = kMarch19, .echoOrigin = false},
       "does not echo the request's transmit timestamp"},
      {"answer from another port", FakeReply{.seconds = kMarch19, .fromOtherPort = true},
       "receive timed out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture lines;
    std::optional<FakeNtpServer> bad;
    // Built in place, since a FakeNtpServer can be neither copied nor moved.
    if (c.reply) bad.emplace(*c.reply);
    // The half second sets this answer apart from the bad server's, which would read .000.
    FakeNtpServer good({kMarch19, 1u << 31});
    UseServers({bad ? bad->Entry() : ClosedPortEntry(), good.Entry()});

    EXPECT_EQ(Text(SaveTime::GetNetworkTimePool()), "2024-03-19 07:49:04.500");
    ASSERT_EQ(lines.Lines().size(), 2u);
    EXPECT_THAT(lines.Lines()[0], StartsWith("获取网络时间失败: "));
    EXPECT_THAT(lines.Lines()[0], HasSubstr(c.message));
    // The device clock also stands at 07:49:04.500, so it is this line, not the time, that proves
    // the second server answered.
    EXPECT_THAT(lines.Lines()[1], StartsWith("获取网络时间："));
  }
}

// An IPv6 address is asked over IPv6: the request goes out, and only the reply fails (nobody
// serves port 123 on ::1).
TEST_F(SyncPoolTest, AnIPv6AddressIsAskedOverIPv6) {
  FakeNtpServer good({kMarch19, 0});
  UseServers({"::1", good.Entry()});
  EXPECT_EQ(Text(SaveTime::GetNetworkTimePool()), "2024-03-19 07:49:04.000");
  EXPECT_THAT(log->Lines()[0], StartsWith("获取网络时间失败: receive"));
}

TEST_F(SyncPoolTest, SilentServerTimesOutThenTheNextEntryAnswers) {
  FakeNtpServer silent({.silent = true});
  FakeNtpServer good({kMarch19, 0});
  UseServers({silent.Entry(), good.Entry()});

  EXPECT_EQ(Text(SaveTime::GetNetworkTimePool()), "2024-03-19 07:49:04.000");
  EXPECT_THAT(log->Lines(), ElementsAre("获取网络时间失败: receive timed out after 2000 ms",
                                        "获取网络时间：3/19/2024 7:49:04 AM"));
  // A timed-out entry is asked once and not retried before the pool moves on.
  EXPECT_EQ(silent.Requests(), 1);
}

TEST_F(SyncPoolTest, NoServerFallsBackToTheDeviceClock) {
  std::vector<std::string> entries;
  for (int i = 0; i < 11; ++i) entries.push_back(ClosedPortEntry());
  UseServers(entries);

  // The .500 is the simulated clock's. Eleven refused entries log eleven failures, and the fall
  // back adds the twelfth line.
  EXPECT_EQ(Text(SaveTime::GetNetworkTimePool()), "2024-03-19 07:49:04.500");
  std::vector<std::string> lines = log->Lines();
  ASSERT_EQ(lines.size(), 12u);
  for (int i = 0; i < 11; ++i) EXPECT_THAT(lines[i], StartsWith("获取网络时间失败: "));
  EXPECT_EQ(lines[11], "获取系统时间：3/19/2024 7:49:04 AM");
}

TEST_F(SyncPoolTest, ResultIsInTheDeviceTimeZone) {
  struct Case {
    const char* tz;
    const char* expected;
  };
  // Noon UTC in each zone. The sign in TZ is reversed, so CST-8 adds eight hours; in July the last
  // zone is four hours behind UTC, not five.
  const Case cases[] = {
      {"UTC", "2024-07-01 12:00:00.000"},
      {"CST-8", "2024-07-01 20:00:00.000"},
      {"EST5EDT,M3.2.0,M11.1.0", "2024-07-01 08:00:00.000"},  // daylight saving
  };
  FakeNtpServer server({NtpSeconds(2024, 7, 1, 12, 0, 0), 0});
  UseServers({server.Entry()});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tz);
    ScopedEnv tz("TZ", c.tz);
    EXPECT_EQ(Text(SaveTime::GetNetworkTimePool()), c.expected);
  }
}

}  // namespace
