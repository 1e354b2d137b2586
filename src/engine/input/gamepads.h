#pragma once

namespace engine {

// The game's controller slots: which hold a controller now. Slots fill in the order controllers
// connect, one bird each (slot 0 steers the first bird). The backend fills it and the game reads
// it; main thread.
class Gamepads {
 public:
  static constexpr int kSlots = 4;

  static bool IsConnected(int slot);  // false for a slot out of range
  static void SetConnected(int slot, bool connected);
  static void Reset();  // every slot free
};

}  // namespace engine
