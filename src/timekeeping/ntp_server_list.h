#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The time servers the pools ask, in order: the defaults, or the comma-separated entries of
// HOVERBIRDS_NTP_SERVERS when it holds any. An entry is HOST, HOST:PORT, [IPV6] or
// [IPV6]:PORT; a host name may resolve to IPv4 or IPv6 addresses.
std::vector<std::string> NtpServerList();

struct ServerAddress {
  std::string host;
  std::uint16_t port = 0;
};

// Splits "HOST:PORT" (one colon, a port of 1 to 65535) and "[IPV6]:PORT"; "[IPV6]" is that
// address on DEFAULTPORT, and any other entry a bare host name (or IPv6 address) on it.
ServerAddress ParseServerEntry(const std::string& entry, std::uint16_t defaultPort);
