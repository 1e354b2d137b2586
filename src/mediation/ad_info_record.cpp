/*
 * Builds the record of a filled ad from the settings of its source. Two JSON objects are made from
 * the plain fields: the source's entries alone, and the full record, which puts the show and
 * placement ids before them and revenue and currency after. The raw text and the full view both
 * come from the second object, so their keys and order agree.
 */
#include "mediation/ad_info_record.h"

#include <nlohmann/json.hpp>

namespace mediation {
namespace {

using nlohmann::ordered_json;

// A JSON value's text: strings bare, numbers in JSON's shortest form.
std::string TextOf(const ordered_json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

InfoView ViewOf(const ordered_json& object) {
  InfoView view;
  for (const auto& [key, value] : object.items()) view.emplace_back(key, TextOf(value));
  return view;
}

}  // namespace

AdInfo DescribeAd(const AdSource& source, const std::string& placementId, long long showId) {
  AdInfo info;
  info.ecpm = source.ecpm;
  info.isHeaderBidding = source.bidding ? 1 : 0;
  // The eCPM pays for a thousand impressions, so an eCPM of 12 makes this one worth 0.012.
  info.revenue = source.ecpm / 1000;
  info.currency = source.currency;
  info.adUnitId = source.adUnitId;
  info.precision = source.precision;

  // The ordered type keeps the keys as inserted, where the default JSON type would sort them.
  ordered_json adSource = {{"network_name", source.name},
                           {"adunit_id", source.adUnitId},
                           {"ecpm", info.ecpm},
                           {"is_header_bidding", info.isHeaderBidding},
                           {"precision", info.precision}};
  ordered_json full = {{"id", std::to_string(showId)}, {"placement_id", placementId}};
  for (const auto& [key, value] : adSource.items()) full[key] = value;
  full["publisher_revenue"] = info.revenue;
  full["currency"] = info.currency;
  // An id of odd bytes is written with replacement characters: the record stays JSON.
  info.rawJson = full.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  info.adSourceView = ViewOf(adSource);
  info.fullView = ViewOf(full);
  return info;
}

}  // namespace mediation
