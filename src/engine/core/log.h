#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game log: one message a line, to standard error or a file; any thread may write.
class Log {
 public:
  using Listener = std::function<void(const std::string& line)>;

  static void Info(std::string_view text);                         // "TEXT"
  static void Error(std::string_view text);                        // "error: TEXT"
  static void Tagged(std::string_view tag, std::string_view text); // "TAG: TEXT"

  // Sends lines to PATH instead of standard error; false when it cannot be opened.
  static bool ToFile(const std::string& path);
  static void ToStderr();
  static void SetQuiet(bool quiet);  // no output at all (listeners still hear every line)

  // Listeners hear every line as written; used by tests and tools.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

 private:
  static void Write(const std::string& line);
};

}  // namespace engine
