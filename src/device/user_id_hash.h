#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The string hash of the user id, over UTF-16 code units in wrapping signed 32-bit
// arithmetic; a unit 0 ends the text.
std::int32_t UserIdStringHash(std::u16string_view text);

// The user id of a device: the decimal absolute value (wrapping, so -2147483648 stays
// negative) of the hash of graphicsDeviceID, model and subGroupSize written one after another.
std::string UserIdFor(std::int32_t graphicsDeviceID, std::string_view model,
                      std::int32_t subGroupSize);
