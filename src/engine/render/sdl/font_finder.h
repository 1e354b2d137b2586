#pragma once
#include <string>
#include <vector>

namespace engine {

// The environment setting that names the font file to use instead of the system's.
inline constexpr const char* kFontSetting = "HOVERBIRDS_FONT";

// The usual places of fonts that cover Chinese and Latin text, best first.
const std::vector<std::string>& SystemFontCandidates();

// The font for text: the file SETTING names when it exists (empty or null: no setting), else
// the first of CANDIDATES that exists; empty when there is none. PROBLEM tells why the
// setting was passed over.
std::string FindFont(const char* setting, const std::vector<std::string>& candidates,
                     std::string& problem);

}  // namespace engine
