// hoverbirds-device: the device information that the game can see, one piece a line.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "device/device_tool.h"
#include "engine/prefs/prefs_store.h"

namespace {

// Printed after the reason whenever the arguments are bad.
constexpr const char* kUsage = "hoverbirds-device [--prefs PATH] [--extranet]";

struct Options {
  std::string prefsPath;
  bool extranet = false;
};

// Nothing when the arguments are bad; the reason is printed.
std::optional<Options> Parse(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--extranet") {
      options.extranet = true;
    } else if (args[i] == "--prefs" && i + 1 < args.size() && !args[i + 1].empty()) {
      // The index moves past the path here, so the path is not read as an argument of its own:
      // with "--prefs p --extranet", i goes from 0 to 1 and the loop goes on at 2.
      options.prefsPath = args[++i];
    } else {
      // A --prefs that comes last or before an empty string lands here too, so the reason tells it
      // apart from an unknown word.
      std::string problem =
          args[i] == "--prefs" ? "--prefs needs a path" : "unknown argument " + args[i];
      std::fprintf(stderr, "hoverbirds-device: %s (usage: %s)\n", problem.c_str(), kUsage);
      return std::nullopt;
    }
  }
  return options;
}

void Print(const char* label, const std::string& value) {
  std::printf("%s: %s\n", label, value.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = Parse(std::vector<std::string>(argv + 1, argv + argc));
  // Bad arguments end the run with code 2 before the preferences are opened.
  if (!options) return 2;
  // Opened before the first value is asked for, and read-only since this tool only reports.
  engine::Prefs::Open(
      options->prefsPath.empty() ? engine::Prefs::DefaultPath() : options->prefsPath,
      engine::Prefs::Access::ReadOnly);
  Print("name", DeviceTool::GetDeviceName());
  Print("model", DeviceTool::GetDeviceModel());
  Print("id", DeviceTool::GetDeviceUniqueIdentifier());
  Print("userId", DeviceTool::GetUserId());
  // Without an IPv4 address the label stays with an empty value; a missing IPv6 is spelt out
  // instead.
  Print("ipv4", DeviceTool::GetLocalIp(AddressType::IPv4).value_or(""));
  Print("ipv6", DeviceTool::GetLocalIp(AddressType::IPv6).value_or("(no IPv6)"));
  for (const std::string& mac : DeviceTool::GetMACList(OperationalStatus::Up, true))
    Print("mac", mac);
  if (options->extranet) Print("extranet", DeviceTool::GetExtranetIp());
  return 0;
}
