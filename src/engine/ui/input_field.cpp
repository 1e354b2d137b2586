/*
 * Edits the text at its end only and leaves the focus itself to UiEvents, which holds at most one
 * focused field.
 */
#include "engine/ui/input_field.h"

#include "engine/core/log.h"
#include "engine/core/utf8_text.h"
#include "engine/ui/ui_events.h"

namespace engine {

InputField::~InputField() { UiEvents::Forget(*this); }

void InputField::OnDisable() { UiEvents::Forget(*this); }

bool InputField::isFocused() const { return UiEvents::focusedField() == this; }

void InputField::ActivateInputField() {
  if (isFocused() || !isActiveAndEnabled() || !interactable) return;
  if (InputField* previous = UiEvents::focusedField()) previous->EndEdit();
  // Asked again because the previous field's onEndEdit listeners may have disabled this one.
  if (isActiveAndEnabled()) UiEvents::SetFocus(this);
}

void InputField::InsertText(std::string_view utf8) {
  if (!IsUtf8(utf8)) {
    Log::Error("typed text dropped: it is not UTF-8");
    return;
  }
  text.append(utf8);
}

void InputField::DeleteBackward() {
  std::size_t end = text.size();
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  // The loop stops after the lead byte, which goes too; empty text stays empty.
  text.resize(end > 0 ? end - 1 : 0);
}

void InputField::EndEdit() {
  if (isFocused()) UiEvents::SetFocus(nullptr);
  // Listeners get a copy, so one that changes text does not alter what later ones receive.
  std::string value = text;
  onEndEdit.Invoke(value);
}

void InputField::SubmitText(std::string value) {
  text = std::move(value);
  EndEdit();
}

}  // namespace engine
