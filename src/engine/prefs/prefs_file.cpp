#include "engine/prefs/prefs_file.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/platform/atomic_file.h"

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

// Thrown out of the parser as soon as the nesting passes the limit, before it is built.
struct TooDeep {};

std::string AsideName(const std::string& path) {
  for (int i = 1;; ++i) {
    std::string candidate = path + ".unreadable-" + std::to_string(i);
    if (!fs::exists(candidate)) return candidate;
  }
}

}  // namespace

Json ReadObject(const std::string& path) {
  auto depthLimit = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kDeepestNesting) throw TooDeep{};
    return true;
  };
  Json doc;
  try {
    doc = Json::parse(ReadWhole(path), depthLimit);
  } catch (const TooDeep&) {
    throw std::runtime_error("nested deeper than " + std::to_string(kDeepestNesting) +
                             " levels");
  }
  if (!doc.is_object()) throw std::runtime_error("not an object");
  return doc;
}

std::string SetAside(const std::string& path) {
  std::string ignored;
  std::string target = FollowLinks(path, ignored);
  if (target.empty()) target = path;
  std::string aside = AsideName(target);
  std::error_code ec;
  fs::rename(target, aside, ec);
  return ec ? std::string() : aside;
}

}  // namespace engine::prefs_file
