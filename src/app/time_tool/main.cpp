// hoverbirds-time: the game's time utility from the command line.
#include <charconv>
#include <cstdio>

#include "engine/core/main_thread.h"
#include "engine/prefs/prefs_store.h"
#include "time_tool_args.h"
#include "timekeeping/save_time.h"

namespace {

using Command = TimeToolArgs::Command;

// Zero-padded to fixed widths, so 5 March 2024, 7:08:09 and 45 ms prints as
// 2024-03-05T07:08:09.045.
void PrintDateTime(const engine::LocalDateTime& t) {
  std::printf("%04d-%02d-%02dT%02d:%02d:%02d.%03d\n", t.year, t.month, t.day, t.hour, t.minute,
              t.second, t.millisecond);
}

void PrintSeconds(float seconds) {
  char text[64];
  // to_chars writes no terminating zero, so the length is taken from its end pointer.
  auto end = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed).ptr;
  std::printf("%.*s\n", static_cast<int>(end - text), text);
}

// Has to run before the SaveTime calls that use the store; an empty path selects the default one.
void OpenStore(const TimeToolArgs& args, engine::Prefs::Access access) {
  engine::Prefs::Open(args.prefsPath.empty() ? engine::Prefs::DefaultPath() : args.prefsPath,
                      access);
}

// Returns the exit status: 1 when the preferences can't be written, else 0.
int Run(const TimeToolArgs& args) {
  switch (args.command) {
    case Command::Help:
      std::fputs(kTimeToolUsage, stdout);
      return 0;
    case Command::Net:
      // Wait blocks until the asynchronous query has its result, so both ways print one finished
      // time.
      PrintDateTime(args.async ? SaveTime::GetNetworkTimeAsyncPool().Wait()
                               : SaveTime::GetNetworkTimePool());
      return 0;
    case Command::Save:
      OpenStore(args, engine::Prefs::Access::ReadWrite);
      SaveTime::SaveTimes(args.seconds);
      // SaveTimes alone doesn't settle the outcome; the exit status depends on this write.
      if (engine::Prefs::Save()) return 0;
      std::fprintf(stderr, "hoverbirds-time: cannot write %s\n", engine::Prefs::Path().c_str());
      return 1;
    case Command::Left:
      OpenStore(args, engine::Prefs::Access::ReadOnly);
      PrintSeconds(SaveTime::LoadTime());
      return 0;
    case Command::Format:
      std::printf("%s\n", SaveTime::TimeToString(args.value).c_str());
      return 0;
  }
  return 0;
}

}  // namespace

// The arguments are parsed in full before Run starts, so a bad command line ends with status 2 and
// nothing stored.
int main(int argc, char** argv) {
  engine::MainThread::Bind();
  try {
    return Run(ParseTimeToolArgs(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const UsageError& error) {
    std::fprintf(stderr, "hoverbirds-time: %s\n", error.what());
    return 2;
  }
}
