/*
 * Leaves press tracking to UiEvents, which is told to forget the button when it is disabled or
 * destroyed.
 */
#include "engine/ui/button.h"

#include "engine/ui/ui_events.h"

namespace engine {

Button::~Button() { UiEvents::Forget(*this); }

void Button::OnDisable() { UiEvents::Forget(*this); }

bool Button::isPressed() const { return UiEvents::IsPressed(*this); }

}  // namespace engine
