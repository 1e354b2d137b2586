/*
 * Keeps the latest composed line under a mutex and forwards lines to the engine log; every logging
 * call except Tagged checks the debug switch first.
 */
#include "ads/wrapper_log.h"

#include "engine/core/log.h"

std::string WrapperLog::msg() const {
  std::lock_guard lock(mutex_);
  return msg_;
}

void WrapperLog::Store(const std::string& line) {
  std::lock_guard lock(mutex_);
  msg_ = line;
}

void WrapperLog::Line(const std::string& line) {
  if (!isDebug()) return;
  Store(line);
  engine::Log::Info(line);
}

void WrapperLog::Write(const std::string& line) const {
  if (isDebug()) engine::Log::Info(line);
}

void WrapperLog::Event(const mediation::AdSender& sender, const char* text,
                       const mediation::AdEvent& e) {
  // Tested here as well as in Line, so that no strings are joined while debugging is off.
  if (isDebug()) Line(sender.ToString() + text + e.ToString());
}

void WrapperLog::Tagged(const char* tag, const std::string& line) {
  Store(line);
  engine::Log::Tagged(tag, line);
}
