/*
 * Hands the player's answer on ad personalisation to the mediation SDK and shows the one in force.
 * Accept and Decline both go through Choose, which sets the answer, rewrites the text and hides
 * the panel. The text is read back through Current, so without an SDK it stays at "not chosen"
 * whichever button was pressed.
 */
#include "ui/consent_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "ui/tools.h"

namespace {

// The answer in force; Unknown without an SDK.
mediation::Consent Current() {
  return mediation::Sdk::HasCurrent() ? mediation::Sdk::Current().consent()
                                      : mediation::Consent::Unknown;
}

const char* AnswerText(mediation::Consent consent) {
  switch (consent) {
    case mediation::Consent::Granted:
      return "当前：同意个性化广告 Personalised ads: allowed";
    case mediation::Consent::Denied:
      return "当前：拒绝个性化广告 Personalised ads: declined";
    case mediation::Consent::Unknown:
      break;
  }
  return "当前：未选择 Not chosen yet (ads are not personalised)";
}

}  // namespace

void ConsentPanel::Open() {
  // Written before the panel shows, so it never appears with an outdated answer.
  ShowAnswer();
  Tools::Ins().ShowUI(&gameObject());
}

void ConsentPanel::Accept() { Choose(mediation::Consent::Granted); }

void ConsentPanel::Decline() { Choose(mediation::Consent::Denied); }

void ConsentPanel::Choose(mediation::Consent consent) {
  if (mediation::Sdk::HasCurrent()) mediation::Sdk::Current().SetConsent(consent);
  engine::Log::Info(std::string("ad consent: ") + mediation::ConsentName(consent));
  ShowAnswer();
  Tools::Ins().HideUI(&gameObject());
}

void ConsentPanel::ShowAnswer() {
  if (consentText) consentText->text = AnswerText(Current());
}
