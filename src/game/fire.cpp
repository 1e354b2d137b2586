/*
 * Sets a deadline on enabling and polls it in physics steps, so the object goes at the first step
 * past it.
 */
#include "game/fire.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void Fire::OnEnable() { _time = engine::Time::time() + kLifetime; }

void Fire::FixedUpdate() {
  if (_time < engine::Time::time()) gameObject().SetActive(false);
}
