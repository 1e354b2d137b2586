/*
 * Keeps the process-wide table of script commands, builds the argument checks its entries carry,
 * and gives running commands access to input and the log. Register fills the table; the script
 * parser then finds an entry by name and runs its check, where an empty string means the line is
 * fine. Input events meant for a later frame wait in the ScriptContext until PushHeldEvents passes
 * them on.
 */
#include "engine/runtime/script/script_commands.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/runtime/script/text_numbers.h"

namespace {

// Built at first use, so Register also works from static initializers in other source files.
std::deque<ScriptCommandDef>& Defs() {
  static std::deque<ScriptCommandDef> defs;  // stable addresses for Find
  return defs;
}

std::string WordCountProblem(std::size_t expected, std::size_t got, bool atLeast) {
  std::string n = std::to_string(expected);
  std::string want =
      (atLeast ? "at least " : "") + n + (expected == 1 ? " argument" : " arguments");
  return "expected " + want + ", got " + std::to_string(got);
}

}  // namespace

void ScriptContext::Tap(engine::Vector2 point, int pointer) {
  using Kind = engine::InputEvent::Kind;
  engine::Input::Push({Kind::PointerDown, pointer, point});
  PushNextFrame({Kind::PointerUp, pointer, point});
}

void ScriptContext::Fail(const ScriptCommand& command, const std::string& problem) const {
  engine::Log::Error("script " + scriptPath_ + ":" + std::to_string(command.line) + ": " +
                     command.name + ": " + problem);
}

void ScriptContext::PushHeldEvents() {
  std::vector<engine::InputEvent> held;
  // The swap empties the queue before delivery, so an event is pushed once and anything queued
  // later waits for the next call.
  held.swap(nextFrame_);
  for (const engine::InputEvent& event : held) engine::Input::Push(event);
}

void ScriptCommands::Register(ScriptCommandDef def) {
  for (ScriptCommandDef& existing : Defs()) {
    if (existing.name == def.name) {
      // Overwritten in place: the command keeps its position in All, and pointers from Find stay
      // valid but show the new definition.
      existing = std::move(def);
      return;
    }
  }
  Defs().push_back(std::move(def));
}

const ScriptCommandDef* ScriptCommands::Find(std::string_view name) {
  for (const ScriptCommandDef& def : Defs()) {
    if (def.name == name) return &def;
  }
  return nullptr;
}

std::vector<const ScriptCommandDef*> ScriptCommands::All() {
  std::vector<const ScriptCommandDef*> all;
  for (const ScriptCommandDef& def : Defs()) all.push_back(&def);
  return all;
}

ScriptCommandDef::Check ScriptCommands::Words(std::size_t count) {
  // Captures count by value because the check outlives this call. Words(2) on a single argument
  // reports "expected 2 arguments, got 1".
  return [count](const ScriptCommand& c) {
    return c.args.size() == count ? std::string() : WordCountProblem(count, c.args.size(), false);
  };
}

ScriptCommandDef::Check ScriptCommands::AtLeastWords(std::size_t count) {
  return [count](const ScriptCommand& c) {
    return c.args.size() >= count ? std::string() : WordCountProblem(count, c.args.size(), true);
  };
}

ScriptCommandDef::Check ScriptCommands::Numbers(std::size_t count) {
  return [count](const ScriptCommand& c) {
    // The count comes first: with Numbers(2), "10" is reported as a missing argument and "10 x" as
    // 'x' not being a number.
    if (c.args.size() != count) return WordCountProblem(count, c.args.size(), false);
    for (const std::string& word : c.args) {
      if (!ParseFiniteNumber(word)) return "'" + word + "' is not a number";
    }
    return std::string();
  };
}

ScriptCommandDef::Check ScriptCommands::OneOf(std::vector<std::string> words) {
  return [words = std::move(words)](const ScriptCommand& c) {
    std::string choices;
    // The words "on" and "off" become "on or off"; the first gets no separator because choices is
    // still empty.
    for (const std::string& w : words) choices += (choices.empty() ? "" : " or ") + w;
    if (c.args.size() != 1) return "expected " + choices;
    for (const std::string& w : words) {
      if (c.args[0] == w) return std::string();
    }
    return "expected " + choices + ", got '" + c.args[0] + "'";
  };
}
