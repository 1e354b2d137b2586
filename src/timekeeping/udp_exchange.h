#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "timekeeping/ntp_server_list.h"

struct ExchangeResult {
  std::size_t received = 0;  // bytes of the reply datagram kept in the reply buffer
  std::string error;         // empty on success
};

// Resolves ADDRESS, sends REQUEST over UDP to the first of its DNS answers (IPv4 or IPv6) that
// takes it, and receives one datagram into REPLY, waiting for it up to TIMEOUTMILLISECONDS (0
// or less: no limit). The socket is closed before returning.
ExchangeResult ExchangeDatagram(const ServerAddress& address, std::span<const std::uint8_t> request,
                                std::span<std::uint8_t> reply, int timeoutMilliseconds);
