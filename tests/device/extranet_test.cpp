/*
 * Fetches the external address from a small loopback server and checks what is accepted, rejected
 * or given up on. The server runs in a thread of its own and sends a canned answer, while the
 * fixture steers DeviceTool through environment variables: FetchFrom sets the endpoint, SetUp the
 * time-out and the proxy exception. The variables belong to the whole process, so TearDown clears
 * them. The last test reads the same endpoint through a child process.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "device/device_tool.h"
#include "engine/core/log.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A one-connection-at-a-time HTTP server on 127.0.0.1 that gives every request the same
// answer, or none: with an empty answer it holds the connection open until it is stopped.
class TinyHttpServer {
 public:
  // Port 0 lets the kernel pick a free port, which getsockname reads back. The socket listens
  // before the thread starts, so a client may connect as soon as the constructor returns.
  explicit TinyHttpServer(std::string answer) : answer_(std::move(answer)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error("cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // stop_ changes under the mutex so that Serve cannot check it and then sleep through the notice.
  // notify_all ends a held connection, shutdown wakes the poll on the listener, and the descriptor
  // is closed only after the thread that uses it has ended.
  ~TinyHttpServer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::string FirstRequestLine() {
    std::lock_guard lock(mutex_);
    return requestLine_;
  }
  bool Stopped() {
    std::lock_guard lock(mutex_);
    return stop_;
  }

 private:
  void Serve() {
    while (true) {
      pollfd wait{listener_, POLLIN, 0};
      if (poll(&wait, 1, 30000) <= 0 || Stopped()) return;
      int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      std::string request = ReadRequest(client);
      {
        // wait_for gives up the lock while it waits, so a test can still call FirstRequestLine and
        // Stopped while the connection is held.
        std::unique_lock lock(mutex_);
        if (requestLine_.empty()) requestLine_ = request.substr(0, request.find("\r\n"));
        if (answer_.empty())
          wake_.wait_for(lock, std::chrono::seconds(30), [this] { return stop_; });
      }
      // MSG_NOSIGNAL turns a client that has hung up into a failed send; SIGPIPE would by default
      // end the whole test program.
      if (!answer_.empty()) send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  static std::string ReadRequest(int client) {
    std::string request;
    char buffer[1024];
    // The blank line ends a request without a body. The whole text is searched because the four
    // characters may arrive in two pieces.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, std::size_t(got));
    }
    return request;
  }

  std::string answer_;
  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::string requestLine_;
  std::thread thread_;
};

// Content-Length counts bytes, a NUL included, and "Connection: close" matches Serve, which closes
// after one answer.
std::string Ok(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class ExtranetIp : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("NO_PROXY", "*", 1);  // straight to the loopback server, whatever the machine says
    setenv("HOVERBIRDS_IP_TIMEOUT", "0.5", 1);
  }
  void TearDown() override {
    unsetenv("HOVERBIRDS_IP_ENDPOINT");
    unsetenv("HOVERBIRDS_IP_TIMEOUT");
    unsetenv("NO_PROXY");
  }
  std::string FetchFrom(TinyHttpServer& server) {
    setenv("HOVERBIRDS_IP_ENDPOINT", server.Url().c_str(), 1);
    return DeviceTool::GetExtranetIp();
  }
};

TEST_F(ExtranetIp, StripsEveryLineBreakFromTheAnswer) {
  const std::pair<std::string, std::string> cases[] = {
      {"203.0.113.7\r\n", "203.0.113.7"},
      {"203.0.\n113.7\r\n", "203.0.113.7"},
      {"\r\n2001:db8::7\n", "2001:db8::7"},
  };
  for (const auto& [body, address] : cases) {
    TinyHttpServer server(Ok(body));
    EXPECT_EQ(FetchFrom(server), address);
    EXPECT_EQ(server.FirstRequestLine(), "GET / HTTP/1.1");
  }
}

TEST_F(ExtranetIp, AnAnswerThatIsNoAddressGivesTheEmptyString) {
  // Near misses include an octet above 255, three parts instead of four, and two "::" in one
  // address. The length 12 keeps the NUL after the 11 characters; without it that body would be a
  // valid address.
  const std::string bodies[] = {
      "<html><body>Please log in</body></html>\r\n",
      "203.0.113.7 is your address\n",
      "",
      "999.0.113.7\n",
      "203.0.113\n",
      std::string("203.0.113.7\0", 12),
      "2001:db8::7::1\n",
  };
  for (const std::string& body : bodies) {
    TinyHttpServer server(Ok(body));
    EXPECT_EQ(FetchFrom(server), "") << body;
  }
}

TEST_F(ExtranetIp, ATimeOutSettingThatIsNoNumberOfSecondsWarnsOnceAndWaitsTenSeconds) {
  std::vector<std::string> lines;
  int id = engine::Log::AddListener([&](const std::string& l) { lines.push_back(l); });
  engine::Log::SetQuiet(true);
  // 3601 lies just past the upper limit; 5 and 0.5 are accepted and must log nothing. The server
  // answers at once, so the ten seconds are not spent.
  for (const char* setting : {"0", "-1", "nan", "abc", "3601", "5", "0.5"}) {
    lines.clear();
    setenv("HOVERBIRDS_IP_TIMEOUT", setting, 1);
    TinyHttpServer server(Ok("203.0.113.7\r\n"));
    EXPECT_EQ(FetchFrom(server), "203.0.113.7") << setting;
    bool good = std::string(setting) == "5" || std::string(setting) == "0.5";
    ASSERT_EQ(lines.size(), good ? 0u : 1u) << setting;
    if (!good) {
      EXPECT_EQ(lines[0], std::string("warning: HOVERBIRDS_IP_TIMEOUT '") + setting +
                              "' is not a number of seconds above 0 and up to 3600; waiting 10 s");
    }
  }
  engine::Log::SetQuiet(false);
  engine::Log::RemoveListener(id);
}

TEST_F(ExtranetIp, AnErrorStatusOrAnOversizedAnswerGivesTheEmptyString) {
  // The body is a valid address, so only the status can make the result empty.
  TinyHttpServer failing(
      "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 11\r\n"
      "Connection: close\r\n\r\n203.0.113.7");
  EXPECT_EQ(FetchFrom(failing), "");
  TinyHttpServer flooding(Ok(std::string(100 * 1024, '1')));
  EXPECT_EQ(FetchFrom(flooding), "");
}

TEST_F(ExtranetIp, AServerThatNeverAnswersGivesTheEmptyStringAfterTheTimeOut) {
  TinyHttpServer silent("");
  EXPECT_EQ(FetchFrom(silent), "");
  // The server still holds the connection: the call ended by its own time-out.
  EXPECT_FALSE(silent.Stopped());
  // The request did arrive, so the empty result came from waiting, not from a failed connection.
  EXPECT_EQ(silent.FirstRequestLine(), "GET / HTTP/1.1");
}

TEST_F(ExtranetIp, NoEndpointOrOneThatIsNotHttpFetchesNothing) {
  EXPECT_EQ(DeviceTool::GetExtranetIp(), "");
  for (const char* endpoint : {"", "file:///etc/hostname", "not a url"}) {
    setenv("HOVERBIRDS_IP_ENDPOINT", endpoint, 1);
    EXPECT_EQ(DeviceTool::GetExtranetIp(), "") << endpoint;
  }
}

TEST_F(ExtranetIp, TheDeviceToolPrintsItOnlyWhenAsked) {
  TinyHttpServer server(Ok("198.51.100.9\r\n"));
  setenv("HOVERBIRDS_IP_ENDPOINT", server.Url().c_str(), 1);
  // The child inherits the endpoint from this process. args is appended as it stands, hence the
  // leading space in the second call.
  auto run = [](const std::string& args) {
    std::string line =
        std::string(HB_BIN_DIR) + "/hoverbirds-device --prefs /nonexistent/p.json" + args;
    std::FILE* pipe = popen(line.c_str(), "r");
    std::string output;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    if (pipe) pclose(pipe);
    return output;
  };
  EXPECT_THAT(run(""), Not(HasSubstr("extranet:")));
  EXPECT_THAT(run(" --extranet"), HasSubstr("\nextranet: 198.51.100.9\n"));
}

}  // namespace
