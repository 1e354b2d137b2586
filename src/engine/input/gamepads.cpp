/*
 * Keeps one connected flag per slot; both accessors check the range first, so a slot outside it
 * reads as free and writes to it are dropped.
 */
#include "engine/input/gamepads.h"

#include <array>

namespace engine {
namespace {

std::array<bool, Gamepads::kSlots> connected{};

bool InRange(int slot) { return slot >= 0 && slot < Gamepads::kSlots; }

}  // namespace

bool Gamepads::IsConnected(int slot) {
  return InRange(slot) && connected[static_cast<std::size_t>(slot)];
}

void Gamepads::SetConnected(int slot, bool on) {
  if (InRange(slot)) connected[static_cast<std::size_t>(slot)] = on;
}

void Gamepads::Reset() { connected.fill(false); }

}  // namespace engine
