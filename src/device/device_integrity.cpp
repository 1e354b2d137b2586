/*
 * Probes a fixed list of paths under root and stops at the first one that exists.
 */
#include "device/device_integrity.h"

bool HasRootTraces(const std::filesystem::path& root) {
  // No leading slashes: joining root with an absolute path would drop root.
  static constexpr const char* kTraces[] = {
      "system/bin/su",
      "system/xbin/su",
      "system/sbin/su",
      "system/bin/.ext/su",
      "system/bin/failsafe/su",
      "system/sd/xbin/su",
      "system/app/Superuser.apk",
      "su/bin/su",
      "data/local/su",
      "data/local/bin/su",
      "data/local/xbin/su",
      "vendor/bin/su",
  };
  for (const char* trace : kTraces) {
    std::error_code error;
    // Links are not followed, so a dangling one still counts; a path that cannot be examined gives
    // none.
    auto type = std::filesystem::symlink_status(root / trace, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none)
      return true;
  }
  return false;
}
