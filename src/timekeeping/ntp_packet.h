#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

constexpr std::size_t kNtpPacketSize = 48;
using NtpPacket = std::array<std::uint8_t, kNtpPacketSize>;

// A client's request: leap indicator 0, version 3, client mode (first byte 0x1B), and
// TRANSMIT as its transmit timestamp; every other byte 0.
NtpPacket MakeNtpRequest(std::uint64_t transmit);

// A transmit timestamp for a request that no one can guess: random, never 0.
std::uint64_t RandomTransmitTimestamp();

// Why REPLY (the bytes received) is no sane server answer to the request that carried
// SENTTRANSMIT, by a client's rules of RFC 5905: a whole packet, server mode, its origin
// timestamp echoing SENTTRANSMIT, a stratum of 1 to 15 (0 is a kiss-o'-death, given with its
// code), a synchronised clock (leap indicator not 3) and a transmit timestamp. Empty when it
// is one.
std::string NtpReplyProblem(std::span<const std::uint8_t> reply, std::uint64_t sentTransmit);
