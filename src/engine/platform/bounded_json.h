#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Parses TEXT as JSON nested at most DEEPEST levels (the top level is one), stopping as soon as
// it goes deeper: copying or writing a value nested without bound would overflow the stack.
// Nothing, with the PROBLEM ("not JSON (...)", "nested deeper than N levels"), for any other
// text.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, int deepest,
                                               std::string& problem);

}  // namespace engine
