#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// How a test server answers each request.
struct FakeReply {
  std::uint32_t seconds = 0;   // transmit timestamp, NTP seconds
  std::uint32_t fraction = 0;  // transmit timestamp, units of 2^-32 s
  std::size_t length = 48;     // bytes sent back
  std::chrono::milliseconds delay{0};
  bool silent = false;         // never answers
  std::uint8_t header = 0x1c;  // leap indicator 0, version 3, server mode
  std::uint8_t stratum = 2;
  const char* refId = "";      // up to four letters: the kiss code of stratum 0
  bool echoOrigin = true;      // the origin timestamp repeats the request's transmit timestamp
  bool fromOtherPort = false;  // answers from a socket other than the one asked
};

// An NTP server on 127.0.0.1 that answers as told, in its own thread.
class FakeNtpServer {
 public:
  explicit FakeNtpServer(FakeReply reply);
  ~FakeNtpServer();
  FakeNtpServer(const FakeNtpServer&) = delete;
  FakeNtpServer& operator=(const FakeNtpServer&) = delete;

  std::string Entry() const;  // "127.0.0.1:PORT"
  int Requests() const { return requests_; }
  std::vector<std::uint8_t> LastRequest() const;

 private:
  void Serve();
  // Waits until FD is readable (FD -1: for TIMEOUTMS); false once the server stops.
  bool WaitOrStop(int fd, int timeoutMs) const;

  FakeReply reply_;
  int socket_ = -1;
  int otherSocket_ = -1;
  int stop_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  std::vector<std::uint8_t> lastRequest_;
  std::thread thread_;
};

// NTP seconds (wrapped to 32 bits) of a UTC calendar time.
std::uint32_t NtpSeconds(int year, int month, int day, int hour, int minute, int second);
