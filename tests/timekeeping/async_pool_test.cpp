/*
 * Races several NTP servers on loopback through the asynchronous pool and checks which answer
 * wins, what is logged and on which thread the task completes. Fake servers supply chosen times,
 * delays and faults. Work started on the main thread is finished when that thread drains its queue
 * or waits on the task. QueryThreads::WaitIdle lets the losing queries end, so a test can then
 * inspect what they left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/main_thread.h"
#include "timekeeping/fake_ntp_server.h"
#include "timekeeping/query_threads.h"
#include "timekeeping/save_time.h"
#include "timekeeping/time_test_support.h"

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

using std::chrono::milliseconds;

const std::uint32_t kMarch19 = NtpSeconds(2024, 3, 19, 7, 49, 4);

class AsyncPoolTest : public TimeTest {
 protected:
  // The pool started and awaited on a thread that is not the main thread.
  static engine::LocalDateTime RaceOffMainThread() {
    // Join comes before the read, so the result written by the other thread is complete and
    // visible here.
    engine::LocalDateTime result;
    std::thread caller([&] { result = SaveTime::GetNetworkTimeAsyncPool().Wait(); });
    caller.join();
    return result;
  }
};

// The 10-byte reply arrives at once and is rejected, while the good one comes 300 ms later. Its
// clock is 60 s ahead, so 07:50:04 shows that the race waited for it.
TEST_F(AsyncPoolTest, FastFailureDoesNotEndTheRace) {
  FakeNtpServer fastFailure({kMarch19, 0, 10});
  FakeNtpServer slowSuccess({kMarch19 + 60, 0, 48, milliseconds(300)});
  UseServers({fastFailure.Entry(), slowSuccess.Entry()});

  EXPECT_EQ(Text(RaceOffMainThread()), "2024-03-19 07:50:04.000");
  std::vector<std::string> lines = log->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], StartsWith("获取网络时间失败: reply of 10 bytes"));
  EXPECT_EQ(lines[1], "获取网络时间：3/19/2024 7:50:04 AM");
}

TEST_F(AsyncPoolTest, EarliestTimeWinsWhateverItsPlaceInTheList) {
  FakeNtpServer slow({kMarch19, 0, 48, milliseconds(400)});
  // One second ahead of the slow server, so the time itself tells which of the two won.
  FakeNtpServer fast({kMarch19 + 1, 0});
  UseServers({slow.Entry(), fast.Entry()});
  EXPECT_EQ(Text(RaceOffMainThread()), "2024-03-19 07:49:05.000");

  // The slower answer still comes in, and is dropped.
  QueryThreads::WaitIdle();
  EXPECT_EQ(slow.Requests(), 1);
  EXPECT_THAT(log->Lines(), ElementsAre("获取网络时间：3/19/2024 7:49:05 AM"));
}

TEST_F(AsyncPoolTest, StartedOnTheMainThreadItCompletesThereInALaterFrame) {
  // A fraction of 2^31 is half of the 2^32 units in a second, which gives the .500 expected below.
  FakeNtpServer server({kMarch19, 1u << 31});
  UseServers({server.Entry(), server.Entry()});

  TimeTask task = SaveTime::GetNetworkTimeAsyncPool();
  std::thread::id completedOn;
  task.OnCompleted([&](const engine::LocalDateTime&) { completedOn = std::this_thread::get_id(); });
  // Both queries are over after this, yet the task must stay open and the log empty until the main
  // thread drains its queue.
  QueryThreads::WaitIdle();
  EXPECT_EQ(server.Requests(), 2);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(log->Lines().empty());

  engine::MainThread::Drain();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  EXPECT_EQ(Text(task.Wait()), "2024-03-19 07:49:04.500");
  EXPECT_THAT(log->Lines(), ElementsAre("获取网络时间：3/19/2024 7:49:04 AM"));
}

TEST_F(AsyncPoolTest, SilentServersDoNotHoldUpTheAnswer) {
  FakeNtpServer silent1({.silent = true});
  FakeNtpServer silent2({.silent = true});
  FakeNtpServer good({kMarch19, 0});
  UseServers({silent1.Entry(), silent2.Entry(), good.Entry()});

  // Here the main thread itself waits, so Wait has to deliver the result without a separate Drain.
  EXPECT_EQ(Text(SaveTime::GetNetworkTimeAsyncPool().Wait()), "2024-03-19 07:49:04.000");
  EXPECT_THAT(log->Lines(), ElementsAre("获取网络时间：3/19/2024 7:49:04 AM"));

  // The losers run on to their time-outs; their failure lines come afterwards.
  QueryThreads::WaitIdle();
  EXPECT_THAT(log->Lines(), ElementsAre("获取网络时间：3/19/2024 7:49:04 AM",
                                        "获取网络时间失败: receive timed out after 2000 ms",
                                        "获取网络时间失败: receive timed out after 2000 ms"));
}

TEST_F(AsyncPoolTest, NoServerFallsBackToTheDeviceClock) {
  std::vector<std::string> entries;
  // Eleven entries with nothing listening give eleven failure lines; the device clock's line makes
  // the twelfth.
  for (int i = 0; i < 11; ++i) entries.push_back(ClosedPortEntry());
  UseServers(entries);

  EXPECT_EQ(Text(SaveTime::GetNetworkTimeAsyncPool().Wait()), "2024-03-19 07:49:04.500");
  std::vector<std::string> lines = log->Lines();
  ASSERT_EQ(lines.size(), 12u);
  for (int i = 0; i < 11; ++i) EXPECT_THAT(lines[i], StartsWith("获取网络时间失败: "));
  EXPECT_EQ(lines[11], "获取系统时间：3/19/2024 7:49:04 AM");
}

}  // namespace
