#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/network_interfaces.h"

// The address family asked of DeviceTool::GetLocalIp.
enum class AddressType : std::int32_t { IPv4 = 0, IPv6 = 1 };

// Reports on the device. Every call is a fresh query; nothing is cached.
class DeviceTool {
 public:
  static std::string GetDeviceName();
  static std::string GetDeviceModel();
  // The preference "RivorAzozIv" when the store has it (even empty), else UniqueIdentifier().
  static std::string GetDeviceUniqueIdentifier();
  static std::string UniqueIdentifier();
  // A decimal number from the graphics device id, the model and the compute sub-group size.
  static std::string GetUserId();
  // The last address of the family over every interface and address, in the system's order;
  // "" when there is none; nothing when IPv6 is asked and the system has no IPv6.
  static std::optional<std::string> GetLocalIp(AddressType addressType);
  // The public address as the endpoint that HOVERBIRDS_IP_ENDPOINT names answers it, without
  // any CR or LF; "" on any failure, when the setting is missing, when the answer is no IPv4
  // or IPv6 address, or when no answer has come within HOVERBIRDS_IP_TIMEOUT seconds (default
  // 10; a warning line when the setting is no such number). Blocks the calling thread.
  static std::string GetExtranetIp();
  // The hardware addresses (upper-case hex, no separators) of the interfaces in that status,
  // each followed by "(NAME)" when isAppendName.
  static std::vector<std::string> GetMACList(OperationalStatus operationalStatus,
                                             bool isAppendName);
  // The device-integrity check: false when the device shows signs of having been rooted.
  static bool CheckDeviceIntegrity();
};
