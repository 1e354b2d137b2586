/*
 * Carries out one blocking request and reply over UDP. ExchangeDatagram resolves the host,
 * connects a datagram socket to the first address that takes the request, waits in AwaitReply and
 * then reads a single datagram. Errors travel as text, where an empty string means success; a
 * failed address gives way to the next one, while a failed lookup, wait or read ends the exchange.
 * The wait also watches QueryThreads::StopSignal(), so that shutdown can cut it short.
 */
#include "timekeeping/udp_exchange.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include "timekeeping/query_threads.h"

namespace {

using Clock = std::chrono::steady_clock;
using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// Owns one descriptor and closes it on destruction; copying is deleted because two owners would
// close the same number twice. A failed socket() leaves fd() negative, which SendTo checks before
// using it.
class Socket {
 public:
  explicit Socket(int family) : fd_(socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string SystemError(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

AddressList Resolve(const ServerAddress& address, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  std::string service = std::to_string(address.port);
  int rc = getaddrinfo(address.host.c_str(), service.c_str(), &hints, &found);
  // Takes ownership before the result is checked, so every path frees the list; a null pointer is
  // not passed to the deleter.
  AddressList list(found, &freeaddrinfo);
  // With EAI_SYSTEM the cause is in errno, and gai_strerror would not name it.
  if (rc == EAI_SYSTEM) {
    error = SystemError(address.host.c_str());
  } else if (rc != 0) {
    error = address.host + ": " + gai_strerror(rc);
  } else if (!found) {
    error = address.host + ": no address";
  }
  return list;
}

// Waits until FD is readable; an error text on time-out, failure or shutdown.
std::string AwaitReply(int fd, int timeoutMilliseconds) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  pollfd watched[2] = {{fd, POLLIN, 0}, {QueryThreads::StopSignal(), POLLIN, 0}};
  // A negative stop descriptor means there is no signal to watch, so poll gets the socket alone.
  const nfds_t count = watched[1].fd >= 0 ? 2 : 1;
  while (true) {
    int wait = -1;
    if (timeoutMilliseconds > 0) {
      // Taken anew on each pass, so signals that interrupt poll do not stretch the total wait.
      // Rounding up makes 0.4 ms left a wait of 1 ms, not a time-out before the deadline.
      auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait = left > 0 ? static_cast<int>(left) : 0;
    }
    int ready = poll(watched, count, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return SystemError("poll");
    if (ready == 0) return "receive timed out after " + std::to_string(timeoutMilliseconds) + " ms";
    // Tested before the socket, so shutdown wins when both are ready. An error event on the socket
    // counts as readable here, and recv then reports it.
    if (count == 2 && watched[1].revents) return "receive stopped: the process is exiting";
    return {};
  }
}

// Connects SOCKET (of ADDRESS's family) to ADDRESS and sends REQUEST; false with the
// step's ERROR.
bool SendTo(const Socket& socket, const addrinfo& address, std::span<const std::uint8_t> request,
            std::string& error) {
  // Connecting a datagram socket fixes its peer: the kernel then delivers only datagrams from that
  // address.
  if (socket.fd() < 0) {
    error = SystemError("socket");
  } else if (connect(socket.fd(), address.ai_addr, address.ai_addrlen) != 0) {
    error = SystemError("connect");
  } else if (send(socket.fd(), request.data(), request.size(), 0) < 0) {
    error = SystemError("send");
  } else {
    return true;
  }
  return false;
}

}  // namespace

ExchangeResult ExchangeDatagram(const ServerAddress& address, std::span<const std::uint8_t> request,
                                std::span<std::uint8_t> reply, int timeoutMilliseconds) {
  ExchangeResult result;
  AddressList targets = Resolve(address, result.error);
  if (!result.error.empty()) return result;
  // The answers in order, IPv4 or IPv6, until one takes the request (a host without an IPv6
  // route refuses the connect at once); the reply comes on that one.
  std::unique_ptr<Socket> socket;
  for (const addrinfo* target = targets.get(); target && !socket; target = target->ai_next) {
    auto candidate = std::make_unique<Socket>(target->ai_family);
    // Drops the previous address's failure, so a later success carries no stale text; when all
    // fail, the last failure is returned.
    result.error.clear();
    if (SendTo(*candidate, *target, request, result.error)) socket = std::move(candidate);
  }
  if (!socket) return result;
  result.error = AwaitReply(socket->fd(), timeoutMilliseconds);
  if (!result.error.empty()) return result;
  ssize_t got;
  do {
    // A datagram longer than the reply buffer is cut to fit and its rest is lost; an empty one is
    // a success with 0 bytes.
    got = recv(socket->fd(), reply.data(), reply.size(), 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return {0, SystemError("receive")};
  result.received = static_cast<std::size_t>(got);
  return result;
}
