#pragma once

// Constants of the ad layer.
class AdConstants {
 public:
  // The tag of the ad layer's log lines that must stand out from ordinary
  // diagnostics.
  static constexpr const char* tagForLog = "HOVER_ADS";
};
