#pragma once
#include "engine/core/component.h"
#include "mediation/sdk.h"

namespace engine {
class Text;
}

// The consent panel: whether the player lets ads be personalised. The menu's PrivacyButton
// opens it; ConsentAccept and ConsentDecline give the answer to the ad SDK, which applies it to
// every later request and keeps it in the preferences store ("AdConsent"), and close the panel.
// The answer can be changed at any time. Main thread.
class ConsentPanel : public engine::Component {
 public:
  engine::Text* consentText = nullptr;  // the answer in force

  void Open();
  void Accept();
  void Decline();

 private:
  void Choose(mediation::Consent consent);
  void ShowAnswer();
};
