/*
 * Parses the command line of the time tool in two steps. The first sorts the words into options
 * and plain words, in any order; the second takes the first plain word as the command and checks
 * the options and operands against that command's entry in Shapes. Bad input leaves as a
 * UsageError, so a returned TimeToolArgs has passed every check, and a request for help returns a
 * default one.
 */
#include "time_tool_args.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

const char* const kTimeToolUsage =
    "usage: hoverbirds-time COMMAND [OPTIONS]\n"
    "  net [--async]              the time from the NTP server pool\n"
    "                             (HOVERBIRDS_NTP_SERVERS: comma-separated HOST[:PORT] or\n"
    "                             [IPV6]:PORT list)\n"
    "  save SECONDS [--prefs P]   store the moment SECONDS from now (at most 2147483647\n"
    "                             either way)\n"
    "  left [--prefs P]           seconds left until the stored moment\n"
    "  format SECONDS             SECONDS as hours:minutes:seconds\n"
    "Log lines go to standard error.\n";

namespace {

using Command = TimeToolArgs::Command;

// What one command accepts; the checks in ParseTimeToolArgs read these fields, so a new command
// needs a row in Shapes with the right ones.
struct CommandShape {
  Command command;
  std::size_t operands;
  bool takesPrefs, takesAsync;
};

const std::map<std::string, CommandShape>& Shapes() {
  static const std::map<std::string, CommandShape> shapes = {
      {"net", {Command::Net, 0, false, true}},
      {"save", {Command::Save, 1, true, false}},
      {"left", {Command::Left, 0, true, false}},
      {"format", {Command::Format, 1, false, false}},
  };
  return shapes;
}

template <typename Number>
bool ParseWhole(const std::string& text, Number& value) {
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(text.data(), last, value);
  // The number must use up the whole text: "12s" stops at the "s" and is refused. from_chars also
  // takes no leading space or plus sign and reports a value that does not fit the type.
  return error == std::errc() && end == last && !text.empty();
}

// The longest delay a stamp is saved for, either way: what the countdown can show.
constexpr double kLongestDelay = std::numeric_limits<std::int32_t>::max();

void ParseOperand(const std::string& command, const std::string& text, TimeToolArgs& parsed) {
  if (parsed.command == Command::Save) {
    double seconds = 0;
    // from_chars reads "inf" and "nan" as valid doubles, so they have to be ruled out separately.
    if (!ParseWhole(text, seconds) || !std::isfinite(seconds)) {
      throw UsageError(command + ": SECONDS must be a number, not '" + text + "'");
    }
    // Checked on the double, which holds 2147483647 exactly; a float cannot, so narrowing comes
    // last.
    if (std::abs(seconds) > kLongestDelay) {
      throw UsageError(command + ": a delay of " + text +
                       " seconds is out of range (at most 2147483647 either way, about 68 "
                       "years)");
    }
    parsed.seconds = static_cast<float>(seconds);
  } else if (!ParseWhole(text, parsed.value)) {
    throw UsageError(command + ": SECONDS must be a signed 32-bit integer, not '" + text + "'");
  }
}

}  // namespace

TimeToolArgs ParseTimeToolArgs(const std::vector<std::string>& args) {
  TimeToolArgs parsed;
  std::vector<std::string> words;
  // Kept apart from the path, so that "--prefs" with an empty path is still noticed for a command
  // that takes none.
  bool prefsGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Returns a fresh object, dropping what was read so far. Words are taken in order, so an
    // unknown option before --help still throws.
    if (arg == "--help" || arg == "-h") return TimeToolArgs{};
    if (arg == "--async") {
      parsed.async = true;
    } else if (arg == "--prefs") {
      // The next word is taken as the path whatever it looks like, even when it begins with "--".
      if (++i == args.size()) throw UsageError("--prefs needs a file path");
      parsed.prefsPath = args[i];
      prefsGiven = true;
    } else if (arg.starts_with("--")) {
      throw UsageError("unknown option '" + arg + "'");
    } else {
      // Words with a single dash land here too, which lets "save -60" carry a negative operand.
      words.push_back(arg);
    }
  }
  if (words.empty()) throw UsageError("no command given (see --help)");
  const std::string& name = words[0];
  auto shape = Shapes().find(name);
  if (shape == Shapes().end()) throw UsageError("unknown command '" + name + "' (see --help)");
  parsed.command = shape->second.command;
  // These checks wait until here because an option may stand before the command it belongs to.
  if (parsed.async && !shape->second.takesAsync) throw UsageError(name + " takes no --async");
  if (prefsGiven && !shape->second.takesPrefs) throw UsageError(name + " takes no --prefs");
  // The command itself is one of the words: "save 60" has two words and so one operand. WORDS is
  // not empty here, so the subtraction cannot wrap.
  if (words.size() - 1 != shape->second.operands) {
    throw UsageError(name +
                     (shape->second.operands ? " needs one SECONDS operand" : " takes no operand"));
  }
  if (shape->second.operands) ParseOperand(name, words[1], parsed);
  return parsed;
}
