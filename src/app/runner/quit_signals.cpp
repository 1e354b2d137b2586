/*
 * Turns three signals into one flag while a QuitSignals lives. The former actions sit in
 * file-level variables, so only one object may live at a time.
 */
#include "app/runner/quit_signals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t received = 0;
struct sigaction formerInt;
struct sigaction formerTerm;
struct sigaction formerHup;

// A signal can interrupt any code, so the handler only stores a flag.
void OnSignal(int) { received = 1; }

}  // namespace

QuitSignals::QuitSignals() {
  // Clears a signal left over from an earlier run before the handlers go in.
  received = 0;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &formerInt);
  sigaction(SIGTERM, &action, &formerTerm);
  sigaction(SIGHUP, &action, &formerHup);  // the terminal closed
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &formerInt, nullptr);
  sigaction(SIGTERM, &formerTerm, nullptr);
  sigaction(SIGHUP, &formerHup, nullptr);
}

bool QuitSignals::Received() { return received != 0; }
