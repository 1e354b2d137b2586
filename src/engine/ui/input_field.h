#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/listener_list.h"

namespace engine {

// A one-line text input on its object's UiRect. A press on it takes the focus; the edit ends when
// the focus goes (a press elsewhere, the Return key) and onEndEdit receives the text. The
// platform's text input types into the focused field (UiEvents::focusedField()).
class InputField : public Cloneable<InputField> {
 public:
  std::string text;         // UTF-8
  std::string placeholder;  // shown while text is empty
  int fontSize = 28;        // reference pixels
  Color color{0, 0, 0, 1};
  bool interactable = true;
  ListenerList<const std::string&> onEndEdit;

  ~InputField() override;
  void OnDisable() override;  // the focus goes without ending the edit

  bool isFocused() const;
  // Takes the focus if the field is live and interactable; a field that had it ends its edit.
  void ActivateInputField();
  void InsertText(std::string_view utf8);  // text that is not UTF-8: an error line, dropped
  void DeleteBackward();  // the last character (a whole UTF-8 sequence)
  // Drops the focus, then calls onEndEdit with the text.
  void EndEdit();
  void SubmitText(std::string value);  // text = value, then EndEdit()
};

}  // namespace engine
