#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 (FIPS 180-4) of bytes, and HMAC-SHA256 (RFC 2104) of message under key.
Sha256Digest Sha256(std::string_view bytes);
Sha256Digest HmacSha256(std::string_view key, std::string_view message);

}  // namespace engine
