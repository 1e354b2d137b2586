/*
 * Puts together the --help text: fixed blocks for the options, the script format and the exit
 * codes, with the scenes and script commands filled in from their registries between them. Those
 * two lists show what is registered at the moment of the call, so registration has to come first.
 * The options block is plain text and follows nothing by itself.
 */
#include "app/runner/usage.h"

#include <sstream>

#include "engine/runtime/scene_manager.h"
#include "engine/runtime/script/script_commands.h"

namespace {

// Printed exactly as it stands, line breaks and columns included. It repeats the option names of
// the tables in run_options.cpp and defaults of RunOptions such as 60 frames a second and 540x960,
// so a change there has to be made here too.
constexpr const char* kOptions = R"(options:
  --headless        no window and no audio device; every frame advances game and real
                    time by 1/fps s, as fast as the CPU goes
  --script PATH     timed input (see "script" below)
  --seconds S       stop after S s of real time (headless: default 30; in a window: run
                    until quit unless given)
  --fps N           frame rate (default 60)
  --screen WxH      screen size in pixels (default 540x960); a window can be resized
  --fullscreen      a window: start in desktop fullscreen (F11 or Alt+Enter toggles it)
  --scene NAME      first scene (default Main)
  --prefs PATH      preferences file (default $XDG_DATA_HOME/hoverbirds/prefs.json)
  --log PATH        game log file, appended to (default standard error)
  --seed N          engine random seed (default: from the clock)
  --clock YYYY-MM-DDTHH:MM:SS[.fff]
                    the device's local wall clock at start; it then runs on with the
                    (simulated) real time (default: the system clock)
  --debug           turn on the scenes' debug switches
  --autopilot       start with the scene's autopilot on, where it has one
  --dump PATH       write the state dump (JSON) when the run ends
  --ad-config PATH  the ad configuration (default $XDG_CONFIG_HOME/hoverbirds/ads.json
                    when it exists, else the one shipped with the game)
  --ad-viewer watch|skip
                    headless: watch every ad video to its end (default), or close each
                    after one second, unrewarded (a window has a close button)
  --replay PATH     play back the recorded game in PATH at once (the main scene)
  --record PATH     write the recording of the run's last game to PATH at the end
  --help            this text
)";

// Ends with a line break, so the first command's line follows directly.
constexpr const char* kScript =
    R"(script: one command a line, "TIME COMMAND ARGS...", TIME in seconds of real time
from the start; "#" starts a comment. A command runs at the start of the first frame
at or after its time. Commands:
)";

// The line break right after the opening bracket is part of the text and leaves a blank line after
// the last command.
constexpr const char* kEnd = R"(
exit status: 0 after a clean quit (the script's quit, the end of --seconds, the
application's own quit, SIGINT, SIGTERM or SIGHUP; the preferences are saved), 2 for a bad
option or script line (nothing is written), 1 when the preferences or the final dump cannot
be written.
A windowed run needs a display: without one, run with --headless, or under xvfb-run.
)";

std::string Scenes() {
  std::string names;
  for (const std::string& name : engine::SceneManager::Names()) {
    // The separator goes before every name but the first, which is told by the list still being
    // empty.
    names += (names.empty() ? "" : ", ") + name;
  }
  return names.empty() ? "none" : names;
}

}  // namespace

std::string UsageText(const std::string& program, bool isTapTap) {
  std::ostringstream out;
  out << "usage: " << program << " [options]\n"
      << "Hover Birds, the " << (isTapTap ? "store" : "settings") << " build.\n\n"
      << kOptions << "scenes: " << Scenes() << "\n\n"
      << kScript;
  // Summaries start at this column, counted with the two leading spaces. A usage of 17 characters
  // makes 19 and is padded by one space; one of 18 makes 20, which would touch its summary, so the
  // summary moves to the next line.
  constexpr std::size_t kSummaryColumn = 20;
  for (const ScriptCommandDef* def : ScriptCommands::All()) {
    std::string usage = "  " + def->usage;
    // A usage too long for its column has the summary on the next line.
    if (usage.size() >= kSummaryColumn) {
      usage += "\n" + std::string(kSummaryColumn, ' ');
    } else {
      usage.resize(kSummaryColumn, ' ');
    }
    out << usage << def->summary << "\n";
  }
  out << kEnd;
  return out.str();
}
