#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The time servers the pools ask, in order: the defaults, or the comma-separated entries of
// HOVERBIRDS_NTP_SERVERS when it holds any. An entry is HOST or HOST:PORT.
std::vector<std::string> NtpServerList();

struct ServerAddress {
  std::string host;
  std::uint16_t port = 0;
};

// Splits "HOST:PORT" (one colon, a port of 1 to 65535); any other entry is a bare host name
// served on DEFAULTPORT.
ServerAddress ParseServerEntry(const std::string& entry, std::uint16_t defaultPort);
