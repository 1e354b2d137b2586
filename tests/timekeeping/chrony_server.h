#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

// chronyd serving its own clock on loopback (127.0.0.1, or ::1) at a free port, as a child
// process that steers no clock; stopped by its process id.
class ChronyServer {
 public:
  enum class Family { IPv4, IPv6 };

  // The chronyd unpacked for the tests by scripts/setup test; empty when it is not there.
  static std::string Binary();

  // Starts chronyd and waits until it answers; Problem() tells why when it does not.
  explicit ChronyServer(Family family = Family::IPv4);
  ~ChronyServer();
  ChronyServer(const ChronyServer&) = delete;
  ChronyServer& operator=(const ChronyServer&) = delete;

  const std::string& Problem() const { return problem_; }
  std::string Entry() const;  // "127.0.0.1:PORT" or "[::1]:PORT"

 private:
  void WriteConfig() const;
  bool Spawn();
  bool AwaitFirstAnswer();
  std::string Output() const;

  std::filesystem::path dir_;
  Family family_;
  int port_ = 0;
  pid_t pid_ = -1;
  std::string problem_;
};
