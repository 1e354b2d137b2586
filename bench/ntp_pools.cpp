// How long each server pool takes to answer when the first listed server stays silent and
// the next one answers at once. Both servers live in this process, on 127.0.0.1. Goal: every
// pool answers within the silent server's query timeout (2 s) and 100 ms more.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "goal_line.h"
#include "engine/core/main_thread.h"
#include "timekeeping/save_time.h"

namespace {

constexpr double kGoalMilliseconds = 2100;
std::atomic<double> slowestMilliseconds{0};  // of any one answer

// Runs CALL and keeps the slowest time it took.
template <class F>
void Timed(F&& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  double seen = slowestMilliseconds.load();
  while (ms > seen && !slowestMilliseconds.compare_exchange_weak(seen, ms)) {
  }
}

int BoundLoopbackSocket() {
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  return fd;
}

std::string EntryOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// Answers every request with the system clock's time.
class Responder {
 public:
  Responder() : fd_(BoundLoopbackSocket()), thread_([this] { Serve(); }) {}
  ~Responder() {
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  std::string Entry() const { return EntryOf(fd_); }

 private:
  void Serve() {
    while (!stop_) {
      pollfd watched{fd_, POLLIN, 0};
      if (poll(&watched, 1, 50) <= 0) continue;
      std::uint8_t packet[48] = {};
      sockaddr_in peer{};
      socklen_t length = sizeof peer;
      auto* from = reinterpret_cast<sockaddr*>(&peer);
      if (recvfrom(fd_, packet, sizeof packet, 0, from, &length) < 0) continue;
      using namespace std::chrono;
      auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
      auto whole = duration_cast<seconds>(now);
      std::uint64_t fraction = (std::uint64_t((now - whole).count()) << 32) / 1000000000u;
      std::uint32_t ntpSeconds = static_cast<std::uint32_t>(whole.count() + 2208988800LL);
      std::uint32_t words[2] = {htonl(ntpSeconds), htonl(static_cast<std::uint32_t>(fraction))};
      std::memcpy(packet + 40, words, sizeof words);
      packet[0] = 0x1c;
      sendto(fd_, packet, sizeof packet, 0, from, length);
    }
  }

  int fd_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void SynchronousPool(benchmark::State& state) {
  for (auto _ : state) Timed([] { benchmark::DoNotOptimize(SaveTime::GetNetworkTimePool()); });
}

// Awaited on the main thread, as a frame loop would see it.
void AsynchronousPoolOnMainThread(benchmark::State& state) {
  for (auto _ : state) {
    Timed([] { benchmark::DoNotOptimize(SaveTime::GetNetworkTimeAsyncPool().Wait()); });
  }
}

// Awaited on another thread: the answer comes on a worker thread, with no frame in between.
void AsynchronousPoolOffMainThread(benchmark::State& state) {
  for (auto _ : state) {
    Timed([] {
      std::thread caller(
          [] { benchmark::DoNotOptimize(SaveTime::GetNetworkTimeAsyncPool().Wait()); });
      caller.join();
    });
  }
}

}  // namespace

BENCHMARK(SynchronousPool)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(AsynchronousPoolOnMainThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(50);
BENCHMARK(AsynchronousPoolOffMainThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(50);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  engine::MainThread::Bind();
  engine::Log::SetQuiet(true);
  int silent = BoundLoopbackSocket();  // bound, never read: requests to it go unanswered
  Responder responder;
  std::string servers = EntryOf(silent) + "," + responder.Entry();
  setenv("HOVERBIRDS_NTP_SERVERS", servers.c_str(), 1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  close(silent);
  PrintGoalLine("slowest pool answer ms", slowestMilliseconds.load(), kGoalMilliseconds, true);
}
