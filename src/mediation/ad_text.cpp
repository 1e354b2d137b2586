// The text forms of the records, as they appear in log lines.
#include "mediation/ad_types.h"

namespace mediation {

std::string AdInfo::ToString() const { return rawJson.empty() ? "{}" : rawJson; }

std::string AdEvent::ToString() const {
  std::string text = "placementId=" + placementId;
  if (!errorCode.empty() || !errorMessage.empty()) {
    text += " errorCode=" + errorCode + " errorMessage=" + errorMessage;
  }
  if (rewarded) text += " rewarded=true";
  if (adInfo) text += " adInfo=" + adInfo->ToString();
  return text;
}

std::string AdSender::ToString() const { return "[" + name + "]"; }

}  // namespace mediation
