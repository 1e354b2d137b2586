// A time server's reply: the first 8 bytes are the transmit timestamp the request carried,
// the rest is the datagram. Only a sane answer to that request passes.
#include <cstdlib>
#include <span>

#include "timekeeping/ntp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t sent = 0;
  for (std::size_t i = 0; i < 8; ++i) sent = (sent << 8) | data[i];
  std::span<const std::uint8_t> reply(data + 8, size - 8);
  std::string problem = NtpReplyProblem(reply, sent);
  if (!problem.empty()) return 0;
  // Accepted: a whole server-mode packet of a synchronised stratum echoing our timestamp.
  std::uint64_t origin = 0;
  for (std::size_t i = 24; i < 32; ++i) origin = (origin << 8) | reply[i];
  bool sane = reply.size() >= 48 && (reply[0] & 7) == 4 && (reply[0] >> 6) != 3 && reply[1] >= 1 &&
              reply[1] <= 15 && origin == sent;
  if (!sane) std::abort();
  return 0;
}
