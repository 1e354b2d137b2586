// The network half of SaveTime: single NTP queries and the two server pools.
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/platform/date_text.h"
#include "timekeeping/ntp_packet.h"
#include "timekeeping/ntp_server_list.h"
#include "timekeeping/query_threads.h"
#include "timekeeping/save_time.h"
#include "timekeeping/udp_exchange.h"

using engine::LocalDateTime;

namespace {

constexpr std::uint16_t kNtpPort = 123;
// The limit applies to the wait for each server's reply. The blocking pool asks one server after
// another, so silent servers add up: three of them cost about 6 seconds.
constexpr std::int32_t kQueryTimeoutMilliseconds = 2000;
// Seconds from the NTP epoch (1900) to the Unix epoch (1970).
constexpr std::int64_t kNtpToUnixSeconds = 2208988800;

void LogNetworkTime(const LocalDateTime& t) {
  engine::Log::Info("获取网络时间：" + engine::FormatGeneralDateTime(t));
}

LocalDateTime DeviceTimeFallback() {
  engine::Log::Info("获取系统时间：" +
                    engine::FormatGeneralDateTime(engine::WallClock::NowLocal()));
  return engine::WallClock::NowLocal();
}

// One asynchronous pool call: counts the queries still out and completes TASK once.
struct Race : std::enable_shared_from_this<Race> {
  // Guards remaining and decided, since queries may finish on several threads at once when the
  // pool was called off the main thread.
  std::mutex mutex;
  std::size_t remaining = 0;
  bool decided = false;
  bool onMainThread = false;
  TimeTask task;

  void Finished(const LocalDateTime& t) {
    // Just a shortcut for late answers. Two threads may both pass it, so Step decides again under
    // the mutex.
    if (task.IsCompleted()) return;
    if (onMainThread) {
      // The posted step holds a shared pointer, which keeps the race alive until the main thread
      // gets round to it.
      engine::MainThread::Post([self = shared_from_this(), t] { self->Step(t); });
    } else {
      Step(t);
    }
  }

  // Takes one finished query: a time wins; the last failure falls back to the device clock.
  void Step(const LocalDateTime& t) {
    {
      std::lock_guard lock(mutex);
      if (decided) return;
      --remaining;
      // With three servers, two failures bring remaining to 2 and then 1 and are ignored; a third
      // brings it to 0 and falls through to the device clock. A real time wins at any point.
      if (t.IsMinValue() && remaining > 0) return;
      decided = true;
    }
    // The mutex is released by now, so callbacks run by Complete don't hold up other queries or
    // lock it twice.
    if (t.IsMinValue()) {
      task.Complete(DeviceTimeFallback());
      return;
    }
    LogNetworkTime(t);
    task.Complete(t);
  }
};

}  // namespace

// Reverses the low 32 bits and ignores the upper ones: 0x11223344 becomes 0x44332211.
std::uint32_t SaveTime::SwapEndianness(std::uint64_t x) {
  return static_cast<std::uint32_t>(((x & 0x000000ff) << 24) | ((x & 0x0000ff00) << 8) |
                                    ((x & 0x00ff0000) >> 8) | ((x & 0xff000000) >> 24));
}

std::uint64_t SaveTime::TransmitMilliseconds(const std::uint8_t* reply) {
  std::uint32_t words[2];
  // Copied rather than read through a cast pointer, as the bytes needn't be aligned for 32-bit
  // access.
  std::memcpy(words, reply + 40, sizeof words);
  if constexpr (std::endian::native == std::endian::little) {
    words[0] = SwapEndianness(words[0]);
    words[1] = SwapEndianness(words[1]);
  }
  const std::uint64_t seconds = words[0], fraction = words[1];
  // A clear top bit means the seconds have wrapped: era 1, from 2036-02-07 06:28:16 UTC.
  const std::uint64_t era = (seconds & 0x80000000u) ? 0 : (std::uint64_t{1} << 32);
  // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 >> 32 gives 500 ms. The
  // product fits in 64 bits.
  return (era + seconds) * 1000 + ((fraction * 1000) >> 32);
}

// Every failure is logged and comes back as MinValue, which both pools take to mean that this
// server gave no time.
LocalDateTime SaveTime::GetNetworkTime(const std::string& ntpServer,
                                       std::int32_t timeoutMilliseconds) {
  const std::uint64_t transmit = RandomTransmitTimestamp();
  const NtpPacket request = MakeNtpRequest(transmit);
  NtpPacket reply{};
  // The socket is connected: only the server asked can answer.
  ExchangeResult exchange =
      ExchangeDatagram(ParseServerEntry(ntpServer, kNtpPort), request, reply, timeoutMilliseconds);
  if (exchange.error.empty()) {
    // Only the bytes received are checked; the rest of the buffer is still zero and must not count
    // as part of the reply.
    exchange.error = NtpReplyProblem(std::span(reply).first(exchange.received), transmit);
  }
  if (!exchange.error.empty()) {
    engine::Log::Info("获取网络时间失败: " + exchange.error);
    return LocalDateTime::MinValue();
  }
  // Signed, because a server time before 1970 comes out negative. A transmit time of 2208988801
  // seconds gives 1000 ms.
  auto sinceUnix = std::chrono::milliseconds(
      static_cast<std::int64_t>(TransmitMilliseconds(reply.data())) - kNtpToUnixSeconds * 1000);
  return engine::ToLocal(engine::SystemTime(sinceUnix));
}

TimeTask SaveTime::GetNetworkTimeAsync(const std::string& ntpServer,
                                       std::int32_t timeoutMilliseconds) {
  TimeTask task;
  // The work captures copies, since it may run after the caller has returned; the copied task
  // shares its state with the one returned.
  QueryThreads::Start([task, ntpServer, timeoutMilliseconds] {
    task.Complete(GetNetworkTime(ntpServer, timeoutMilliseconds));
  });
  return task;
}

LocalDateTime SaveTime::GetNetworkTimePool() {
  for (const std::string& server : NtpServerList()) {
    LocalDateTime t = GetNetworkTime(server, kQueryTimeoutMilliseconds);
    if (!t.IsMinValue()) {
      LogNetworkTime(t);
      return t;
    }
  }
  return DeviceTimeFallback();
}

TimeTask SaveTime::GetNetworkTimeAsyncPool() {
  const std::vector<std::string> servers = NtpServerList();
  auto race = std::make_shared<Race>();
  // Set to the full count before any query starts. Counting up inside the loop would let an early
  // failure reach 0 and end the race too soon.
  race->remaining = servers.size();
  // Noted here because the completion callbacks usually run on query threads, where the answer
  // would differ.
  race->onMainThread = engine::MainThread::IsCurrent();
  for (const std::string& server : servers) {
    GetNetworkTimeAsync(server, kQueryTimeoutMilliseconds)
        .OnCompleted([race](const LocalDateTime& t) { race->Finished(t); });
  }
  return race->task;
}
