/*
 * Answers questions about the device from DeviceInfo, the preference store and the root-trace
 * search, with no state of its own.
 */
#include "device/device_tool.h"

#include "device/device_integrity.h"
#include "device/user_id_hash.h"
#include "engine/platform/device_info.h"
#include "engine/prefs/prefs_store.h"

using engine::DeviceInfo;

namespace {

// The preference key whose value replaces the system's identifier.
constexpr const char* kIdentifierOverride = "RivorAzozIv";

}  // namespace

std::string DeviceTool::GetDeviceName() { return DeviceInfo::DeviceName(); }

std::string DeviceTool::GetDeviceModel() { return DeviceInfo::DeviceModel(); }

std::string DeviceTool::GetDeviceUniqueIdentifier() {
  if (engine::Prefs::HasKey(kIdentifierOverride))
    return engine::Prefs::GetString(kIdentifierOverride);
  return UniqueIdentifier();
}

// Skips the preference, so it gives the system's answer even while an override is stored.
std::string DeviceTool::UniqueIdentifier() { return DeviceInfo::DeviceUniqueIdentifier(); }

std::string DeviceTool::GetUserId() {
  return UserIdFor(DeviceInfo::GraphicsDeviceID(), DeviceInfo::DeviceModel(),
                   DeviceInfo::ComputeSubGroupSize());
}

// Inverted: a found trace means the check fails.
bool DeviceTool::CheckDeviceIntegrity() { return !HasRootTraces("/"); }
