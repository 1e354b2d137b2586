/*
 * Runs nlohmann's parser with a callback that watches the nesting, and turns both kinds of failure
 * into a problem text and an empty result.
 */
#include "engine/platform/bounded_json.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct TooDeep {};  // thrown out of the parser at the first level too many

}  // namespace

std::optional<Json> ParseBoundedJson(std::string_view text, int deepest, std::string& problem) {
  auto depthLimit = [deepest](int depth, Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost value has depth 0: with deepest 2, [[1]] passes and [[[1]]] throws at its
    // third bracket.
    if (opens && depth >= deepest) throw TooDeep{};
    return true;
  };
  try {
    return Json::parse(text, depthLimit);
  } catch (const TooDeep&) {
    problem = "nested deeper than " + std::to_string(deepest) + " levels";
  } catch (const Json::exception& e) {
    problem = std::string("not JSON (") + e.what() + ")";
  }
  return std::nullopt;
}

}  // namespace engine
