/*
 * Runs a real chronyd as a child process for as long as the object lives. The constructor works in
 * a fixed order: make the directory, pick a port, write the configuration, spawn, then poll until
 * a full NTP reply comes back. A failed mkdtemp, spawn or wait leaves its reason in problem_, and
 * the destructor cleans up as far as things got, going by pid_ and dir_.
 */
#include "timekeeping/chrony_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "timekeeping/time_test_support.h"
#include "timekeeping/udp_exchange.h"

extern char** environ;

namespace fs = std::filesystem;

std::string ChronyServer::Binary() { return access(HB_CHRONYD, X_OK) == 0 ? HB_CHRONYD : ""; }

ChronyServer::ChronyServer(Family family) : family_(family) {
  // mkdtemp writes over the six X's in place, so it needs a string of its own to change. dir_ is
  // set only after success; an empty dir_ tells the destructor that there is nothing to remove.
  std::string pattern = (fs::temp_directory_path() / "hb-chrony-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    problem_ = "cannot make a temporary directory";
    return;
  }
  dir_ = pattern;
  // chronyd started as root drops to nobody, which must still write its files here.
  fs::permissions(dir_, fs::perms::all);
  std::string entry = ClosedPortEntry();
  port_ = std::stoi(entry.substr(entry.find(':') + 1));
  WriteConfig();
  if (Spawn()) AwaitFirstAnswer();
}

ChronyServer::~ChronyServer() {
  // pid_ is positive only while there is a child still to be reaped. A -1 must not reach kill,
  // which would signal every process it may.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    bool exited = false;
    // Fifty checks 100 ms apart give chronyd about 5 s to end by itself. SIGKILL cannot be
    // ignored, so the blocking waitpid after it returns.
    for (int i = 0; i < 50 && !exited; ++i) {
      exited = waitpid(pid_, nullptr, WNOHANG) == pid_;
      if (!exited) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!exited) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  std::error_code ignored;
  if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

std::string ChronyServer::Entry() const {
  return (family_ == Family::IPv4 ? "127.0.0.1:" : "[::1]:") + std::to_string(port_);
}

void ChronyServer::WriteConfig() const {
  std::ofstream conf(dir_ / "chrony.conf");
  const char* loopback = family_ == Family::IPv4 ? "127.0.0.1" : "::1";
  conf << "local stratum 1\n"
       << "allow " << loopback << "\n"
       << "bindaddress " << loopback << "\n"
       << "bindcmdaddress /\n"  // no command socket
       << "cmdport 0\n"
       << "port " << port_ << "\n"
       << "pidfile " << (dir_ / "chronyd.pid").string() << "\n"
       << "driftfile " << (dir_ / "drift").string() << "\n";
}

bool ChronyServer::Spawn() {
  const std::string binary = Binary(), conf = (dir_ / "chrony.conf").string();
  const std::string output = (dir_ / "chronyd.out").string();
  // -4/-6: that family only, -x: never touch the system clock, -d: stay in the foreground.
  std::vector<std::string> args = {binary, family_ == Family::IPv4 ? "-4" : "-6", "-x", "-d",
                                   "-f", conf};
  // As root it drops its rights to nobody (the package's own user is not there: the package is
  // unpacked, not installed); otherwise it must be told not to expect root.
  if (geteuid() == 0) {
    args.insert(args.end(), {"-u", "nobody"});
  } else {
    args.push_back("-U");
  }
  // argv points into the strings of args, so args must stay unchanged until the spawn. posix_spawn
  // needs the closing null.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // This must follow the open of descriptor 1, so that errors land in the same file, which
  // Output() reads back.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    pid_ = -1;
    problem_ = "cannot start " + binary;
    return false;
  }
  return true;
}

bool ChronyServer::AwaitFirstAnswer() {
  std::array<std::uint8_t, 48> request{}, reply{};
  // 27 is 0x1B: leap indicator 0, version 3 (3 << 3 = 24) and mode 3, a client.
  request[0] = 27;
  for (int attempt = 0; attempt < 50; ++attempt) {
    int status = 0;
    // A child that has exited is reaped by this call, so pid_ is cleared: the destructor must not
    // signal an id that the system may have given to another process.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      problem_ = "chronyd exited at once:\n" + Output();
      return false;
    }
    ExchangeResult r = ExchangeDatagram(ParseServerEntry(Entry(), 123), request, reply, 200);
    if (r.error.empty() && r.received == 48) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The child is still running here; pid_ is kept so that the destructor stops it.
  problem_ = "chronyd does not answer on " + Entry() + ":\n" + Output();
  return false;
}

std::string ChronyServer::Output() const {
  std::ifstream in(dir_ / "chronyd.out");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
