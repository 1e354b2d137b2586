/*
 * Walks the system's address list and folds it into one record per interface. The list has a node
 * for each address, so one interface can turn up several times: every node's label is first mapped
 * to its record, created on first sight with its index and status, and the node's address is then
 * added there. A failed getifaddrs gives an empty list.
 */
#include "device/network_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#if __has_include(<linux/if_packet.h>)  // hardware addresses: Linux only (not a browser page)
#include <linux/if_packet.h>
#define HB_LINK_ADDRESSES 1
#endif

#include <fstream>

namespace {

// The interface of an address LABEL: an IPv4 alias label such as "lo:al" names no interface
// of its own (interface names hold no ':'); its addresses are those of "lo".
std::string InterfaceOf(const char* label) {
  std::string name(label);
  return name.substr(0, name.find(':'));
}

// The returned reference points into the vector, so it holds only until a later call appends an
// entry.
NetworkInterface& Entry(std::vector<NetworkInterface>& list, const char* label) {
  const std::string name = InterfaceOf(label);
  const unsigned index = if_nametoindex(name.c_str());
  // The kernel index decides when there is one; 0 means the lookup failed, and the name is
  // compared instead. "lo" and "lo:al" both reduce to "lo" and share one entry.
  for (NetworkInterface& entry : list)
    if (index != 0 ? entry.index == index : entry.name == name) return entry;
  NetworkInterface& added = list.emplace_back();
  added.name = name;
  added.index = index;
  std::ifstream operstate("/sys/class/net/" + added.name + "/operstate");
  std::string word;
  // If the file cannot be read, word stays empty and the status becomes Unknown.
  operstate >> word;
  added.operationalStatus = OperationalStatusOf(word);
  return added;
}

void AddAddress(NetworkInterface& entry, const sockaddr* address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
  } else if (address->sa_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text,
              sizeof text);
#ifdef HB_LINK_ADDRESSES
  } else if (address->sa_family == AF_PACKET) {
    const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
    // The length is passed because a hardware address may contain zero bytes; a length of 0 leaves
    // the string empty.
    entry.hardwareAddress.assign(reinterpret_cast<const char*>(link->sll_addr), link->sll_halen);
    return;
#endif
  } else {
    return;
  }
  entry.addresses.push_back({address->sa_family, text});
}

}  // namespace

std::vector<NetworkInterface> ListNetworkInterfaces() {
  std::vector<NetworkInterface> list;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return list;
  for (ifaddrs* it = all; it; it = it->ifa_next) {
    NetworkInterface& entry = Entry(list, it->ifa_name);
    // A node may carry no address; its interface is listed all the same.
    if (it->ifa_addr) AddAddress(entry, it->ifa_addr);
  }
  freeifaddrs(all);
  return list;
}

OperationalStatus OperationalStatusOf(std::string_view operstate) {
  static constexpr std::pair<std::string_view, OperationalStatus> kWords[] = {
      {"up", OperationalStatus::Up},
      {"down", OperationalStatus::Down},
      {"testing", OperationalStatus::Testing},
      {"dormant", OperationalStatus::Dormant},
      {"notpresent", OperationalStatus::NotPresent},
      {"lowerlayerdown", OperationalStatus::LowerLayerDown},
  };
  for (const auto& [word, status] : kWords)
    if (word == operstate) return status;
  return OperationalStatus::Unknown;
}

bool Ipv6Supported() {
  int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // A failure for any reason, even a lack of descriptors, counts as no IPv6.
  if (probe < 0) return false;
  close(probe);
  return true;
}
