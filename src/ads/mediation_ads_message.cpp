// The ad-information message of MediationAds: price, revenue and precision of the ad an event
// is about, on adMessageText and in the log.
#include <nlohmann/json.hpp>

#include "ads/ad_information_text.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/core/decimal_text.h"
#include "engine/core/log.h"
#include "engine/platform/bounded_json.h"
#include "engine/ui/text.h"

namespace {

// A double in its shortest general text form, as the culture writes it ('.' in both ours).
std::string Number(double value) { return engine::ShortestDecimal(value); }

// An unknown or empty precision gives an empty string, so the message then simply ends after the
// bidding tag.
const char* PrecisionLabel(const std::string& precision) {
  if (precision == "publisher_defined") return "精确度：[后台配置]";
  if (precision == "estimated") return "精确度：[HoverAds预估]";
  if (precision == "exact") return "精确度：[实时竞价],";
  return "";
}

// Ends with an open bracket: PrecisionHelpLine appends the ad's own precision and the closing one.
constexpr const char* kPrecisionHelp =
    "\teCPM 精确度说明\r\n"
    "publisher_defined：开发者在聚合后台为广告源设置的 eCPM\r\n"
    "estimated：HoverAds 估算的 eCPM\r\n"
    "exact：实时竞价（Header Bidding）的 eCPM\r\n"
    "当前精确度：【";

constexpr const char* kNoAdInfo = "False,True[No AdInfo] \n";

// The SDK's answers are flat records; a value copied out of one nested without bound would
// overflow the stack.
constexpr int kDeepestAnswer = 16;

// TEXT as JSON, or null when it is none or nests deeper than an SDK's answer ever does.
nlohmann::json ParsedAnswer(const std::string& text) {
  std::string ignored;
  return engine::ParseBoundedJson(text, kDeepestAnswer, ignored).value_or(nullptr);
}

}  // namespace

// Replaces whatever SB held, because MediationAds passes the same stream for every message;
// without the reset each ad's text would follow the last one's. With placement p1, ecpm 1.5 and
// currency USD the text starts "[p1]", then " ECPM:[1.5 USD]" on the next line.
void WriteAdInformation(std::ostringstream& sb, const std::string& placementId,
                        const mediation::AdInfo& info) {
  sb.str("");
  sb << "[" << placementId << "]\n ECPM:";
  sb << "[" << Number(info.ecpm) << " " << info.currency << "]\n  [";
  sb << "收益：[" << Number(info.revenue) << " " << info.currency << "] \n 【";
  // Only the value 1 counts as header bidding; every other value gets the second label.
  sb << (info.isHeaderBidding == 1 ? "竞价" : "非竞价") << "】";
  sb << PrecisionLabel(info.precision);
}

std::string PrecisionHelpLine(const std::string& precision) {
  return std::string(kPrecisionHelp) + precision + "】";
}

std::string StatusQueryText(const std::string& callbackJson) {
  const auto status = ParsedAnswer(callbackJson);
  if (!status.is_object() || !status.contains("adInfo") || !status["adInfo"].is_string()) {
    return kNoAdInfo + callbackJson;
  }
  const std::string raw = status["adInfo"].get<std::string>();
  const auto info = ParsedAnswer(raw);
  // A member of another type counts as absent: value() would throw on it.
  const auto member = [&info](const char* key) {
    return info.is_object() && info.contains(key) ? info[key] : nlohmann::json();
  };
  const std::string unit =
      member("adunit_id").is_string() ? member("adunit_id").get<std::string>() : "";
  const double price = member("ecpm").is_number() ? member("ecpm").get<double>() : 0.0;
  return "False,True[" + unit + "]\n 【ECPM:" + Number(price) + "】\n " + raw;
}

// An event without ad information leaves the previous message on screen. The text widget is
// optional, and the log gets the message either way.
void MediationAds::ShowAdMessage(const mediation::AdEvent& e) {
  if (!isShowMessage || !e.adInfo) return;
  const mediation::AdInfo& info = *e.adInfo;
  WriteAdInformation(sb, e.placementId, info);
  const std::string text = sb.str();
  if (adMessageText) adMessageText->text = text;
  engine::Log::Info(text);
  ShowDictionary(info.adSourceView);
  ShowDictionary(info.fullView);
  engine::Log::Info(PrecisionHelpLine(info.precision));
}

void MediationAds::ShowDictionary(const mediation::InfoView& dictionary) {
  for (const auto& [key, value] : dictionary) engine::Log::Info(key + ": " + value);
}

// The manual video is asked first, so the auto-loaded one is queried only when no manual one is
// ready. With neither ready, the message stays as it was.
void MediationAds::CheckStatusMessage() {
  MediationAds* ads = SdkManager::Instance ? SdkManager::Instance->mediationAds : nullptr;
  if (!ads) return;
  if (ads->IsVideoReady()) {
    LoadAdMessage(sdk().rewardedVideo().CheckStatus(mPlacementId_rewardvideo));
  } else if (ads->IsAutoVideoReady()) {
    LoadAdMessage(sdk().autoRewardedVideo().CheckStatus(mPlacementId_rewardvideo));
  }
}

// The log receives the JSON as it came; only the screen gets the decoded form.
void MediationAds::LoadAdMessage(const std::string& callbackJson) {
  if (!isShowMessage) return;
  engine::Log::Info(callbackJson);
  if (adMessageText) adMessageText->text = StatusQueryText(callbackJson);
}
