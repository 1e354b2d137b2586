/*
 * Reads the whole file into memory before parsing it and reports failure by exception; setting a
 * file aside is a rename that reports failure by an empty name instead.
 */
#include "engine/prefs/prefs_file.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/platform/atomic_file.h"
#include "engine/platform/bounded_json.h"

namespace engine::prefs_file {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) throw std::runtime_error("cannot read");
  return text;
}

// Counts up from 1 to the first free name, so earlier copies stay: with prefs.json.unreadable-1
// present, the result ends in -2.
std::string AsideName(const std::string& path) {
  for (int i = 1;; ++i) {
    std::string candidate = path + ".unreadable-" + std::to_string(i);
    if (!fs::exists(candidate)) return candidate;
  }
}

}  // namespace

Json ReadObject(const std::string& path) {
  std::string problem;
  std::optional<Json> doc = ParseBoundedJson(ReadWhole(path), kDeepestNesting, problem);
  if (!doc) throw std::runtime_error(problem);
  if (!doc->is_object()) throw std::runtime_error("not an object");
  return *doc;
}

std::string SetAside(const std::string& path) {
  std::string ignored;
  std::string target = FollowLinks(path, ignored);
  if (target.empty()) target = path;
  std::string aside = AsideName(target);
  std::error_code ec;
  // The error code keeps a failed rename from throwing; the new name is in the target's own
  // folder.
  fs::rename(target, aside, ec);
  return ec ? std::string() : aside;
}

}  // namespace engine::prefs_file
