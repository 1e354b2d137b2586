/*
 * Turns the words of a command line into a RunOptions. ParseRunOptions walks the words, and
 * ReadOption looks each name up first among the switches, then among the options that take a
 * value, whose reader checks the text and stores it. Through all of these an empty string means
 * success and any other text is the problem, which ReadOption prefixes with the option's name. The
 * first problem ends the walk, and what was stored before it stays in the options, so they are
 * complete only after a true result.
 */
#include "app/runner/run_options.h"

#include <climits>
#include <functional>
#include <map>

#include "engine/runtime/script/text_numbers.h"

namespace {

// Reads the value of one option into the options; returns the problem, empty when fine.
using ValueReader = std::function<std::string(const std::string& value, RunOptions& out)>;

// The number is read as a long long so that the range can be checked before it is narrowed:
// 2147483648 gives nothing instead of wrapping to a negative int.
std::optional<int> PositiveInt(const std::string& text) {
  std::optional<long long> n = ParseInteger(text);
  if (!n || *n <= 0 || *n > INT_MAX) return std::nullopt;
  return static_cast<int>(*n);
}

std::string ReadFps(const std::string& value, RunOptions& out) {
  std::optional<int> fps = PositiveInt(value);
  if (!fps) return "expected a whole number of frames a second above 0, got '" + value + "'";
  out.fps = *fps;
  return {};
}

std::string ReadScreen(const std::string& value, RunOptions& out) {
  return ParseScreenSize(value, out.screenWidth, out.screenHeight);
}

std::string ReadSeconds(const std::string& value, RunOptions& out) {
  std::optional<double> s = ParseFiniteNumber(value);
  if (!s || *s < 0) return "expected a number of seconds of 0 or more, got '" + value + "'";
  out.seconds = *s;
  return {};
}

std::string ReadSeed(const std::string& value, RunOptions& out) {
  out.seed = ParseUnsigned(value);
  if (!out.seed) return "expected a whole number of 0 or more, got '" + value + "'";
  return {};
}

std::string ReadClock(const std::string& value, RunOptions& out) {
  out.clock = engine::ParseIsoLocal(value);
  if (!out.clock) return "expected a local time YYYY-MM-DDTHH:MM:SS[.fff], got '" + value + "'";
  // The year is checked after the clock is stored, so a refused year still leaves out.clock set;
  // callers must go by the returned problem.
  if (out.clock->year < engine::kFirstClockYear || out.clock->year > engine::kLastClockYear) {
    return "the device clock holds the years " + std::to_string(engine::kFirstClockYear) +
           " to " + std::to_string(engine::kLastClockYear) + ", got '" + value + "'";
  }
  return {};
}

std::string ReadText(const std::string& value, std::string& out) {
  if (value.empty()) return "expected a value, got an empty one";
  out = value;
  return {};
}

std::string ReadAdViewer(const std::string& value, RunOptions& out) {
  if (value == "watch")
    out.adViewer = mediation::ViewerMode::Watch;
  else if (value == "skip")
    out.adViewer = mediation::ViewerMode::Skip;
  else
    return "expected watch or skip, got '" + value + "'";
  return {};
}

const std::map<std::string, ValueReader>& ValueOptions() {
  // Built on the first call and shared afterwards. The text options differ only in the field they
  // fill, so a small lambda binds each field to ReadText; the others need a reader of their own.
  static const std::map<std::string, ValueReader> options = {
      {"--script", [](auto& v, auto& o) { return ReadText(v, o.scriptPath); }},
      {"--seconds", ReadSeconds},
      {"--fps", ReadFps},
      {"--screen", ReadScreen},
      {"--scene", [](auto& v, auto& o) { return ReadText(v, o.scene); }},
      {"--prefs", [](auto& v, auto& o) { return ReadText(v, o.prefsPath); }},
      {"--log", [](auto& v, auto& o) { return ReadText(v, o.logPath); }},
      {"--seed", ReadSeed},
      {"--clock", ReadClock},
      {"--dump", [](auto& v, auto& o) { return ReadText(v, o.dumpPath); }},
      {"--ad-config", [](auto& v, auto& o) { return ReadText(v, o.adConfigPath); }},
      {"--ad-viewer", ReadAdViewer},
      {"--replay", [](auto& v, auto& o) { return ReadText(v, o.replayPath); }},
      {"--record", [](auto& v, auto& o) { return ReadText(v, o.recordPath); }},
  };
  return options;
}

const std::map<std::string, bool RunOptions::*>& Switches() {
  static const std::map<std::string, bool RunOptions::*> switches = {
      {"--help", &RunOptions::help},
      {"--headless", &RunOptions::headless},
      {"--fullscreen", &RunOptions::fullscreen},
      {"--debug", &RunOptions::debug},
      {"--autopilot", &RunOptions::autopilot},
  };
  return switches;
}

// Reads the option at ARGS[I], and its value, moving I past them; returns the problem.
std::string ReadOption(const std::vector<std::string>& args, std::size_t& i, RunOptions& out) {
  std::string name = args[i];
  std::optional<std::string> inlineValue;  // --name=value
  // Only words that begin with "--" are split, and at the first "=", so "--prefs=a=b" gives the
  // name "--prefs" and the value "a=b".
  if (std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
    inlineValue = name.substr(eq + 1);
    name.resize(eq);
  }
  // Switches come first because they never use the next word; "--debug=1" is refused rather than
  // read as on.
  if (auto s = Switches().find(name); s != Switches().end()) {
    if (inlineValue) return name + ": takes no value";
    out.*(s->second) = true;
    return {};
  }
  auto reader = ValueOptions().find(name);
  if (reader == ValueOptions().end()) {
    return name.rfind("-", 0) == 0 ? "unknown option " + name
                                   : "unexpected argument '" + name + "'";
  }
  // A following word that begins with "--" counts as the next option, so "--log --debug" reports a
  // missing value instead of logging to a file named "--debug". Such a value can still be given as
  // "--log=--debug". A single dash passes, so "--seconds -5" reaches ReadSeconds and gets its more
  // exact message.
  bool nextIsOption = i + 1 < args.size() && args[i + 1].rfind("--", 0) == 0;
  if (!inlineValue && (i + 1 == args.size() || nextIsOption)) return name + ": missing value";
  std::string value = inlineValue ? *inlineValue : args[++i];
  std::string why = reader->second(value, out);
  return why.empty() ? why : name + ": " + why;
}

}  // namespace

std::string ParseScreenSize(const std::string& text, int& width, int& height) {
  std::size_t x = text.find_first_of("xX");
  std::optional<int> w = PositiveInt(text.substr(0, x));
  // Without an "x" there is no height. The test is needed because npos + 1 wraps to 0, and "540"
  // would then be read as 540 by 540.
  std::optional<int> h = x == std::string::npos ? std::nullopt : PositiveInt(text.substr(x + 1));
  if (!w || !h) return "expected WIDTHxHEIGHT in pixels, got '" + text + "'";
  // Both halves are known to be good by now, so a refused text leaves the caller's width and
  // height as they were.
  width = *w;
  height = *h;
  return {};
}

std::optional<double> RunOptions::timeLimit() const {
  // Tests whether a limit was given, not its value: "--seconds 0" is a limit of 0, not a missing
  // one.
  if (seconds) return seconds;
  if (headless) return kDefaultHeadlessSeconds;
  return std::nullopt;
}

bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& problem) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Readers overwrite what is there, so the last of a repeated option wins.
    problem = ReadOption(args, i, out);
    if (!problem.empty()) return false;
  }
  return true;
}
