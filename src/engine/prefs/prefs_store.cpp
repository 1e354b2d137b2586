#include "engine/prefs/prefs_store.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
  std::recursive_mutex mutex;
  std::map<std::string, Prefs::Value> entries;
  std::string path;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::map<std::string, Prefs::Value> ParseFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open");
  nlohmann::json doc = nlohmann::json::parse(in);
  if (!doc.is_object()) throw std::runtime_error("not an object");
  std::map<std::string, Prefs::Value> entries;
  for (auto& [key, value] : doc.items()) {
    if (value.is_number_integer()) {
      entries[key] = value.get<int>();
    } else if (value.is_string()) {
      entries[key] = value.get<std::string>();
    } else {
      throw std::runtime_error("entry " + key + " is neither an integer nor a string");
    }
  }
  return entries;
}

std::string AsideName(const std::string& path) {
  for (int i = 1;; ++i) {
    std::string candidate = path + ".unreadable-" + std::to_string(i);
    if (!fs::exists(candidate)) return candidate;
  }
}

}  // namespace

bool Prefs::HasKey(const std::string& key) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.entries.count(key) > 0;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.entries.find(key);
  if (it == s.entries.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.entries.find(key);
  if (it == s.entries.end() || !std::holds_alternative<std::string>(it->second)) {
    return defaultValue;
  }
  return std::get<std::string>(it->second);
}

void Prefs::SetInt(const std::string& key, int value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries[key] = value;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries[key] = value;
}

void Prefs::DeleteKey(const std::string& key) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries.erase(key);
}

void Prefs::DeleteAll() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries.clear();
}

void Prefs::Open(const std::string& path) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.path = path;
  s.entries.clear();
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  try {
    s.entries = ParseFile(path);
  } catch (const std::exception& e) {
    std::string aside = AsideName(path);
    fs::rename(path, aside, ec);
    Log::Error("preferences file " + path + " is unreadable (" + e.what() + "); kept as " +
               aside + ", starting with empty preferences");
  }
}

bool Prefs::Save() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (s.path.empty()) return false;
  nlohmann::json doc = nlohmann::json::object();
  for (auto& entry : s.entries) {
    std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
  }
  std::string text = doc.dump(2) + "\n";
  std::error_code ec;
  fs::path target(s.path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string problem;
  if (!WriteFileAtomically(s.path, text, problem)) {
    Log::Error("cannot save preferences: " + problem);
    return false;
  }
  return true;
}

const std::string& Prefs::Path() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.path;
}

std::string Prefs::DefaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : ".") + "/.local/share";
  }
  return base + "/hoverbirds/prefs.json";
}

std::map<std::string, Prefs::Value> Prefs::Entries() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.entries;
}

}  // namespace engine
