/*
 * Builds the 48-byte request of an NTP client and judges the reply to it. A random transmit
 * timestamp goes into the request, and a server copies it into the origin field of its answer,
 * which ties the reply to the request. The caller must therefore keep that number and pass it to
 * the check. Nothing here does any networking or keeps state.
 */
#include "timekeeping/ntp_packet.h"

#include <random>

namespace {

constexpr std::uint8_t kClientRequest = 0x1B;  // leap 0, version 3, mode 3 (client)
constexpr int kServerMode = 4;
constexpr int kUnsynchronised = 3;  // leap indicator: the server's clock is not set
constexpr int kLastStratum = 15;
// Byte offsets in the packet; the two timestamps take 8 bytes each, so the transmit one fills
// bytes 40 to 47, the last of the packet.
constexpr std::size_t kRefIdAt = 12, kOriginAt = 24, kTransmitAt = 40;

std::uint64_t BigEndian64(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 8; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// The four ASCII letters of a kiss code, anything unprintable shown as '?'.
std::string KissCode(std::span<const std::uint8_t> reply) {
  std::string code;
  for (std::size_t i = kRefIdAt; i < kRefIdAt + 4; ++i) {
    std::uint8_t c = reply[i];
    code.push_back(c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?');
  }
  return code;
}

}  // namespace

NtpPacket MakeNtpRequest(std::uint64_t transmit) {
  NtpPacket request{};
  request[0] = kClientRequest;
  // Most significant byte first: i = 0 shifts by 56 and fills byte 40, i = 7 shifts by 0 and fills
  // byte 47.
  for (std::size_t i = 0; i < 8; ++i)
    request[kTransmitAt + i] = static_cast<std::uint8_t>(transmit >> (56 - 8 * i));
  return request;
}

std::uint64_t RandomTransmitTimestamp() {
  std::random_device device;
  std::uint64_t value = 0;
  while (value == 0) value = (std::uint64_t{device()} << 32) | device();
  return value;
}

std::string NtpReplyProblem(std::span<const std::uint8_t> reply, std::uint64_t sentTransmit) {
  // This must come first, since the later checks read up to byte 47.
  if (reply.size() < kNtpPacketSize) {
    return "reply of " + std::to_string(reply.size()) + " bytes, 48 expected";
  }
  // A first byte of 0x24 is 00 100 100 in bits: leap 0, version 4, mode 4. The version isn't
  // checked.
  const int leap = reply[0] >> 6, mode = reply[0] & 7, stratum = reply[1];
  if (mode != kServerMode) {
    return "reply in mode " + std::to_string(mode) + ", not from a server (mode 4)";
  }
  if (BigEndian64(reply, kOriginAt) != sentTransmit) {
    return "reply does not echo the request's transmit timestamp: a stray or forged answer";
  }
  if (stratum == 0) return "kiss-o'-death from the server, code " + KissCode(reply);
  if (stratum > kLastStratum)
    return "reply of stratum " + std::to_string(stratum) + ", not 1 to 15";
  if (leap == kUnsynchronised) return "server clock unsynchronised (leap indicator 3)";
  if (BigEndian64(reply, kTransmitAt) == 0) return "reply carries no transmit time";
  return {};
}
