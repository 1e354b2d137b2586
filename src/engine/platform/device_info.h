#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What the system reports about this device. Every call is a fresh query.
class DeviceInfo {
 public:
  // The host name.
  static std::string DeviceName();
  // The machine's product name (DMI); "" where the system reports none.
  static std::string DeviceModel();
  // 32 lower-case hexadecimal digits derived from the machine id for this game alone (the
  // machine id itself never leaves this class); "" when the machine has no valid machine id.
  static std::string DeviceUniqueIdentifier();
  // The PCI device and vendor ids of the first graphics card; 0 where none is exposed.
  static std::int32_t GraphicsDeviceID();
  static std::int32_t GraphicsDeviceVendorID();
  // The engine has no compute API, so no sub-group size is reported: always 0.
  static std::int32_t ComputeSubGroupSize() { return 0; }

  // The game's identifier for a machine id (32 hexadecimal digits): HMAC-SHA256 keyed by
  // the id's 16 bytes over the game's own 16-byte id, cut to 128 bits and marked as a
  // version-4 UUID. "" for text that is not a machine id.
  static std::string AppSpecificIdentifier(std::string_view machineId);

  // Reads the system's files under root instead of "/" (tests, sandboxes).
  static void UseSystemRoot(std::string root);
};

}  // namespace engine
