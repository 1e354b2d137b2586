/*
 * Sends each message through Write, which puts it out as one line and then hands it to the
 * listeners. One mutex guards the destination, the quiet flag and the listeners, and is held for
 * the whole of Write, so lines from different threads neither mix nor reach listeners in different
 * orders.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  // Owned here and closed when replaced; null means standard error.
  std::FILE* file = nullptr;
  bool quiet = false;
  int nextId = 1;
  std::map<int, Log::Listener> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(std::string(text)); }

void Log::Error(std::string_view text) { Write("error: " + std::string(text)); }

void Log::Tagged(std::string_view tag, std::string_view text) {
  Write(std::string(tag) + ": " + std::string(text));
}

bool Log::ToFile(const std::string& path) {
  // Opened for appending before anything is changed, so a failure leaves the current destination
  // in use.
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) return false;
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = file;
  return true;
}

void Log::ToStderr() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void Log::SetQuiet(bool quiet) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

int Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1 and are not handed out again after removal.
  int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

void Log::Write(const std::string& line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) {
    std::FILE* out = s.file ? s.file : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    // Flushed line by line, so the last messages are not left in the buffer if the program
    // crashes.
    std::fflush(out);
  }
  // Called under the lock, which is not recursive: a listener must not log, or add or remove
  // listeners.
  for (auto& [id, listener] : s.listeners) listener(line);
}

}  // namespace engine
