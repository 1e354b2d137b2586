/*
 * Compares both time pools with a real chronyd on loopback, once over IPv4 and once over IPv6. The
 * server passes on the machine's own clock, so a right answer lies close to the system clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/platform/wall_clock.h"
#include "timekeeping/chrony_server.h"
#include "timekeeping/save_time.h"
#include "timekeeping/time_test_support.h"

namespace {

class ChronyTest : public TimeTest, public ::testing::WithParamInterface<ChronyServer::Family> {
 protected:
  // Seconds between a pool's answer (local time, here UTC) and the system clock right after.
  static double OffsetFromSystemClock(const engine::LocalDateTime& answer) {
    auto now = std::chrono::system_clock::now();
    return std::chrono::duration<double>(engine::FromUtcCalendar(answer) - now).count();
  }
};

TEST_P(ChronyTest, BothPoolsReadTheTimeOfARealServer) {
  ASSERT_NE(ChronyServer::Binary(), "")
      << HB_CHRONYD << " is missing: scripts/setup test unpacks it";
  ChronyServer chrony(GetParam());
  ASSERT_EQ(chrony.Problem(), "");
  // The fixture's simulated clock stands in 2024, while chronyd serves the real time.
  engine::WallClock::UseSystem();
  UseServers({chrony.Entry()});

  EXPECT_LT(std::abs(OffsetFromSystemClock(SaveTime::GetNetworkTimePool())), 0.5);
  EXPECT_LT(std::abs(OffsetFromSystemClock(SaveTime::GetNetworkTimeAsyncPool().Wait())), 0.5);
  std::vector<std::string> lines = log->Lines();
  ASSERT_EQ(lines.size(), 2u);
  // A fall back to the device clock would pass the offset checks above, as that clock is now the
  // system's. It logs a different text, so this prefix is what shows that the server answered.
  for (const auto& line : lines) EXPECT_EQ(line.rfind("获取网络时间：", 0), 0u) << line;
}

INSTANTIATE_TEST_SUITE_P(Loopback, ChronyTest,
                         ::testing::Values(ChronyServer::Family::IPv4, ChronyServer::Family::IPv6),
                         [](const auto& info) {
                           return info.param == ChronyServer::Family::IPv4 ? "IPv4" : "IPv6";
                         });

}  // namespace
