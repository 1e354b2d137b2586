#pragma once

namespace engine {

// ALSA writes its own error lines to standard error when SDL probes a machine without a sound
// card; the game reports a missing device in one line of its log instead. Silences ALSA's lines
// when the library is there; harmless when it is not.
void QuietAlsa();

}  // namespace engine
