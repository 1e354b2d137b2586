#pragma once

// SIGINT, SIGTERM and SIGHUP end a run cleanly: while a QuitSignals object lives, they only raise a
// flag that the frame loop reads after each frame. The former handlers come back after it.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  static bool Received();
};
