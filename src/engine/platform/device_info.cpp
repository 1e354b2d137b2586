/*
 * Answers questions about the machine from the host name and from small Linux system files. The
 * file paths go through UnderRoot, which puts them below a root that UseSystemRoot can change at
 * run time, under rootMutex; the host name is not affected by it. Failures do not raise: text
 * queries fall back to "" and the graphics ids to 0.
 */
#include "engine/platform/device_info.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/platform/sha256.h"

namespace engine {
namespace {

// The game's own id, mixed with the machine id so that its identifier differs from every
// other program's identifier of the same machine.
constexpr unsigned char kAppId[16] = {0x54, 0xe0, 0x87, 0xed, 0xc9, 0x15, 0x4d, 0x35,
                                      0xab, 0x4b, 0xc5, 0x3e, 0x13, 0x1c, 0x6e, 0xba};

std::mutex rootMutex;
std::string systemRoot = "/";

std::filesystem::path UnderRoot(std::string_view path) {
  std::lock_guard lock(rootMutex);
  // The leading slash has to go, because joining an absolute path would discard the root: "/tmp/r"
  // joined with "/etc/machine-id" is just "/etc/machine-id".
  return std::filesystem::path(systemRoot) / std::filesystem::path(path).relative_path();
}

// The first line of a file without surrounding white space; "" when it cannot be read.
std::string FirstLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  const char* space = " \t\r\n";
  std::size_t first = line.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(space) - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The sysfs folder of the lowest-numbered DRM card ("card0", not "card0-HDMI-A-1").
std::filesystem::path FirstGraphicsCard() {
  std::filesystem::path best;
  long bestNumber = LONG_MAX;
  // With an error code, a missing folder gives an empty loop instead of an exception, and the path
  // returned is then empty.
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(UnderRoot("/sys/class/drm"), error)) {
    std::string name = entry.path().filename().string();
    // The length test refuses a bare "card", so strtol below has at least one character to read.
    if (name.size() <= 4 || name.compare(0, 4, "card") != 0) continue;
    char* end = nullptr;
    long number = std::strtol(name.c_str() + 4, &end, 10);
    // In "card0-HDMI-A-1" parsing stops at the dash, so connectors drop out. Comparing numbers
    // puts card2 before card10, whatever order the folder lists them in.
    if (*end == '\0' && number < bestNumber) {
      bestNumber = number;
      best = entry.path();
    }
  }
  return best;
}

// A "0x10de"-style id of the first graphics card's device; 0 when there is none.
std::int32_t GraphicsCardId(const char* file) {
  std::filesystem::path card = FirstGraphicsCard();
  if (card.empty()) return 0;
  std::string text = FirstLine(card / "device" / file);
  char* end = nullptr;
  unsigned long value = std::strtoul(text.c_str(), &end, 16);
  // Base 16 accepts the "0x" prefix, so "0x10de" gives 4318. Trailing text or a value above
  // INT32_MAX counts as no id.
  return (text.empty() || *end != '\0' || value > INT32_MAX) ? 0 : std::int32_t(value);
}

}  // namespace

std::string DeviceInfo::DeviceName() {
  // The buffer is zeroed and its last byte withheld from gethostname, so the name stays terminated
  // even if it is cut off.
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

std::string DeviceInfo::DeviceModel() {
  return FirstLine(UnderRoot("/sys/class/dmi/id/product_name"));
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
  // The second file is tried when the first is missing or malformed, since both cases come back as
  // "".
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::string id = AppSpecificIdentifier(FirstLine(UnderRoot(file)));
    if (!id.empty()) return id;
  }
  return "";
}

std::int32_t DeviceInfo::GraphicsDeviceID() { return GraphicsCardId("device"); }

std::int32_t DeviceInfo::GraphicsDeviceVendorID() { return GraphicsCardId("vendor"); }

std::string DeviceInfo::AppSpecificIdentifier(std::string_view machineId) {
  if (machineId.size() != 32) return "";
  std::string key;
  for (std::size_t i = 0; i < 32; i += 2) {
    int high = HexDigit(machineId[i]), low = HexDigit(machineId[i + 1]);
    if (high < 0 || low < 0) return "";
    // Two digits make one key byte: "a7" gives 10 << 4 | 7 = 167.
    key.push_back(char(high << 4 | low));
  }
  if (key == std::string(16, '\0')) return "";  // "no machine id yet"
  Sha256Digest mac = HmacSha256(key, std::string_view(reinterpret_cast<const char*>(kAppId), 16));
  // These two bytes carry the UUID version and variant, so the 13th digit printed is 4 and the
  // 17th is 8, 9, a or b. They must be set before the hex loop, which prints the first 16 of the
  // digest's 32 bytes.
  mac[6] = (mac[6] & 0x0f) | 0x40;
  mac[8] = (mac[8] & 0x3f) | 0x80;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 16; ++i) {
    id.push_back(kHex[mac[i] >> 4]);
    id.push_back(kHex[mac[i] & 15]);
  }
  return id;
}

void DeviceInfo::UseSystemRoot(std::string root) {
  std::lock_guard lock(rootMutex);
  systemRoot = std::move(root);
}

}  // namespace engine
