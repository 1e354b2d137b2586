/*
 * Turns script text into a time-ordered command list and refuses the whole script at its first bad
 * line. LoadScript reads the file and hands its text to ParseScript, which cuts off comments and
 * passes each remaining line to ParseLine. ParseLine takes the line apart word by word and looks
 * the command up in ScriptCommands, so a command must be registered before a script that uses it
 * is parsed.
 */
#include "engine/runtime/script/script.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/script/script_commands.h"
#include "engine/runtime/script/text_numbers.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view s) {
  std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Splits off the first word of S; S keeps the rest with its leading blanks removed.
std::string_view TakeWord(std::string_view& s) {
  s = Trim(s);
  // A word that runs to the end gives npos; min turns it into the size, because substr(end) below
  // throws for a start past the end.
  std::size_t end = std::min(s.find_first_of(kBlanks), s.size());
  std::string_view word = s.substr(0, end);
  s = Trim(s.substr(end));
  return word;
}

// Parses one non-blank line; returns the problem, empty when fine.
std::string ParseLine(std::string_view body, ScriptCommand& out) {
  std::string_view timeWord = TakeWord(body);
  std::optional<double> time = ParseFiniteNumber(timeWord);
  if (!time || *time < 0) return "bad time '" + std::string(timeWord) + "' (seconds, 0 or more)";
  out.time = *time;
  out.name = TakeWord(body);
  if (out.name.empty()) return "missing command after the time";
  // Saved before the loop consumes body. For "2 type name a  b" the text is "name a  b" with its
  // inner blanks kept, while args holds three words.
  out.text = body;
  while (!body.empty()) out.args.emplace_back(TakeWord(body));
  const ScriptCommandDef* def = ScriptCommands::Find(out.name);
  if (!def) return "unknown command '" + out.name + "'";
  std::string why = def->check ? def->check(out) : std::string();
  return why.empty() ? why : out.name + ": " + why + " (usage: " + def->usage + ")";
}

}  // namespace

std::string ScriptCommand::TextAfter(std::size_t words) const {
  std::string_view rest = text;
  for (std::size_t i = 0; i < words; ++i) TakeWord(rest);
  return std::string(rest);
}

bool ParseScript(std::string_view text, const std::string& path, Script& out,
                 std::string& problem) {
  out = Script{path, {}};
  int lineNumber = 0;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    // A '#' starts a comment even inside an argument. Without one, find gives npos and substr
    // takes the whole line.
    std::string_view body = Trim(std::string_view(line).substr(0, line.find('#')));
    if (body.empty()) continue;
    ScriptCommand command;
    command.line = lineNumber;
    if (std::string why = ParseLine(body, command); !why.empty()) {
      problem = "script " + path + ":" + std::to_string(lineNumber) + ": " + why;
      return false;
    }
    out.commands.push_back(std::move(command));
  }
  std::stable_sort(out.commands.begin(), out.commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
  return true;
}

bool LoadScript(const std::string& path, Script& out, std::string& problem) {
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  // An opened stream is not enough, since a directory can open too. With ec, is_directory returns
  // false on an error instead of throwing.
  if (!in || std::filesystem::is_directory(path, ec)) {
    problem =
        "script " + path + ": cannot read it (" + (in ? "a directory" : std::strerror(errno)) + ")";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScript(text.str(), path, out, problem);
}
