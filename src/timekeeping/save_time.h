#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/wall_clock.h"
#include "timekeeping/time_task.h"

// The game's time stamps in the preferences store, and the network time from a pool of NTP
// servers that they can be measured against. Static operations only; no state.
class SaveTime {
 public:
  // Form of the "SavedTime" entry: local wall-clock time, no zone.
  static constexpr std::string_view TimeFormat = "yyyyMMddHHmmss";

  // The first server time in list order, else the device's local time. Blocks.
  static engine::LocalDateTime GetNetworkTimePool();
  // Asks every server at once; completes with the first time to arrive, else the device's
  // local time. Started on the main thread, it completes there, in a later frame.
  static TimeTask GetNetworkTimeAsyncPool();

  static void SaveTimes(float secondsToAdd);
  // Seconds from now to the stored moment; 0 when nothing usable is stored.
  static float LoadTime();
  static void SaveNetTimes(float secondsToAdd);
  static float LoadNetTime();
  // "HH:MM:SS" of a number of seconds; hours take more digits when needed.
  static std::string TimeToString(std::int32_t result);

 private:
  static engine::LocalDateTime GetNetworkTime(const std::string& ntpServer,
                                              std::int32_t timeoutMilliseconds);
  static TimeTask GetNetworkTimeAsync(const std::string& ntpServer,
                                      std::int32_t timeoutMilliseconds);
  static std::uint32_t SwapEndianness(std::uint64_t x);
  // Milliseconds since 1900-01-01 UTC of the transmit timestamp of a whole reply.
  static std::uint64_t TransmitMilliseconds(const std::uint8_t* reply);

  static void SaveFrom(const engine::LocalDateTime& now, float secondsToAdd);
  static std::optional<engine::LocalDateTime> LoadStamp();
};
