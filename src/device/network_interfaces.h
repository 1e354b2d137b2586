#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Operational status of an interface, numbered as in RFC 2863 (ifOperStatus).
enum class OperationalStatus : std::int32_t {
  Up = 1,
  Down = 2,
  Testing = 3,
  Unknown = 4,
  Dormant = 5,
  NotPresent = 6,
  LowerLayerDown = 7,
};

struct UnicastAddress {
  int family;        // AF_INET or AF_INET6
  std::string text;  // dotted decimal, or the compressed IPv6 form
};

struct NetworkInterface {
  std::string name;
  unsigned index = 0;           // the kernel's interface index; 0 when unknown
  std::string hardwareAddress;  // the raw bytes; empty for an interface without one
  OperationalStatus operationalStatus = OperationalStatus::Unknown;
  std::vector<UnicastAddress> addresses;  // in the order the system lists them
};

// The device's interfaces in the order the system lists them, each with its addresses (those
// of alias labels included); the status is the kernel's (/sys/class/net/NAME/operstate).
std::vector<NetworkInterface> ListNetworkInterfaces();

// The status of a kernel operstate word ("up", "lowerlayerdown" …); Unknown for others.
OperationalStatus OperationalStatusOf(std::string_view operstate);

// Whether the system can open IPv6 sockets.
bool Ipv6Supported();
