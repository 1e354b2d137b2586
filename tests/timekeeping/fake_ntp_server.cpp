/*
 * Answers NTP requests on a loopback UDP port from a thread of its own, with the reply's content,
 * delay and faults set by a FakeReply. The thread sleeps in poll on the socket and on a pipe, and
 * the destructor writes to the pipe to end it. The last request is shared with the test under a
 * mutex.
 */
#include "timekeeping/fake_ntp_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "engine/platform/wall_clock.h"

FakeNtpServer::FakeNtpServer(FakeReply reply) : reply_(reply) {
  socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  otherSocket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in address is still 0, so bind lets the system choose a free one and getsockname
  // writes it back.
  socklen_t length = sizeof address;
  if (socket_ < 0 || otherSocket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      pipe2(stop_, O_CLOEXEC) != 0) {
    throw std::runtime_error("test NTP server: cannot open a loopback socket");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

// The byte is never read, so the pipe stays readable and ends any later wait too. The thread is
// joined before the descriptors it uses are closed.
FakeNtpServer::~FakeNtpServer() {
  (void)!write(stop_[1], "x", 1);
  thread_.join();
  close(socket_);
  close(otherSocket_);
  close(stop_[0]);
  close(stop_[1]);
}

std::string FakeNtpServer::Entry() const { return "127.0.0.1:" + std::to_string(port_); }

std::vector<std::uint8_t> FakeNtpServer::LastRequest() const {
  std::lock_guard lock(mutex_);
  return lastRequest_;
}

// Returns false once stopping is asked for, even if fd is readable as well; a time-out returns
// true.
bool FakeNtpServer::WaitOrStop(int fd, int timeoutMs) const {
  pollfd watched[2] = {{stop_[0], POLLIN, 0}, {fd, POLLIN, 0}};  // poll skips a negative fd
  poll(watched, 2, timeoutMs);
  return watched[0].revents == 0;
}

void FakeNtpServer::Serve() {
  while (WaitOrStop(socket_, -1)) {
    std::uint8_t packet[64] = {};
    sockaddr_in peer{};
    socklen_t peerLength = sizeof peer;
    ssize_t got = recvfrom(socket_, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&peer),
                           &peerLength);
    if (got < 0) continue;
    {
      std::lock_guard lock(mutex_);
      lastRequest_.assign(packet, packet + got);
    }
    ++requests_;
    if (reply_.silent) continue;
    // Waits on the pipe alone, so a long delay does not hold up the destructor.
    if (reply_.delay.count() > 0 && !WaitOrStop(-1, static_cast<int>(reply_.delay.count()))) return;
    std::uint8_t answer[48] = {};
    answer[0] = reply_.header;
    answer[1] = reply_.stratum;
    std::strncpy(reinterpret_cast<char*>(answer + 12), reply_.refId, 4);
    // Copies the client's transmit timestamp into the originate field, by which a client can match
    // reply to request. Shorter requests leave it zero.
    if (reply_.echoOrigin && got >= 48) std::memcpy(answer + 24, packet + 40, 8);
    for (int i = 0; i < 4; ++i) {
      // Network byte order: for i = 0 the shift is 24, which puts the highest byte first.
      answer[40 + i] = static_cast<std::uint8_t>(reply_.seconds >> (24 - 8 * i));
      answer[44 + i] = static_cast<std::uint8_t>(reply_.fraction >> (24 - 8 * i));
    }
    // The length is counted from the start of the 48-byte answer and must not exceed it; 10 sends
    // a truncated reply.
    sendto(reply_.fromOtherPort ? otherSocket_ : socket_, answer, reply_.length, 0,
           reinterpret_cast<sockaddr*>(&peer), peerLength);
  }
}

std::uint32_t NtpSeconds(int year, int month, int day, int hour, int minute, int second) {
  auto instant = engine::FromUtcCalendar({year, month, day, hour, minute, second, 0});
  auto unix = std::chrono::duration_cast<std::chrono::seconds>(instant.time_since_epoch()).count();
  // NTP counts from 1900 and Unix from 1970: 70 years with 17 leap days are 25567 days, times
  // 86400 s. The cast keeps the low 32 bits, as the wire format does.
  return static_cast<std::uint32_t>(unix + 2208988800LL);
}
