/*
 * Holds the process's preferences in memory behind one lock and moves them to and from a JSON
 * file. Open binds a path and sorts the file's entries into two maps: the integers and strings
 * that callers can read, and the rest, kept only to be written back. The getters, setters and
 * deletes touch memory alone, so a change reaches the disk when Save merges both maps into one
 * document. Open has to come before Save, which has no path to write to until then.
 */
#include "engine/prefs/prefs_store.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Json = nlohmann::json;

// A key is in at most one of the two maps: Load puts it in one, and a setter that adds it to
// entries drops it from foreign. Code that reaches these fields holds the mutex.
struct Store {
  std::recursive_mutex mutex;
  std::map<std::string, Prefs::Value> entries;
  // Entries of the file that the store cannot hold, written back as they were.
  std::map<std::string, Json> foreign;
  std::string path;
  bool readOnly = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) throw std::runtime_error("cannot read");
  return text;
}

// Throws for a file that cannot be read, for malformed JSON and for a top level such as [1, 2].
// Open catches all three and sets the file aside.
Json ParseObject(const std::string& path) {
  Json doc = Json::parse(ReadWhole(path));
  if (!doc.is_object()) throw std::runtime_error("not an object");
  return doc;
}

// Why VALUE cannot be an entry of the store; empty when it can.
std::string Unfit(const Json& value) {
  if (value.is_string()) return {};
  if (value.is_number_integer()) {
    // The parser stores non-negative integers as unsigned, and the largest of them would wrap if
    // read as signed, so each kind is compared in its own type. 3000000000 is above 2147483647 and
    // does not fit; -5 takes the signed branch and does.
    bool fits = value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                    : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    return fits ? std::string() : "holds " + value.dump() + ", outside the 32-bit integers";
  }
  // A number written as 1.0 also ends here, since the parser makes it a floating-point value.
  return std::string("is ") + (value.is_number() ? "a fraction" : value.type_name()) +
         ", neither an integer nor a string";
}

void Load(Store& s, const Json& doc) {
  for (auto& [key, value] : doc.items()) {
    if (std::string why = Unfit(value); !why.empty()) {
      // The key quoted as JSON: whatever it holds, it stays on one line.
      std::string quoted = Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
      Log::Error("preferences entry " + quoted + " " + why +
                 "; read as absent and kept in the file as it is");
      s.foreign[key] = value;
    } else if (value.is_string()) {
      s.entries[key] = value.get<std::string>();
    } else {
      s.entries[key] = value.get<int>();
    }
  }
}

// Counts up to the first free name, so a file set aside earlier is not overwritten: with
// prefs.json.unreadable-1 present, the answer is prefs.json.unreadable-2.
std::string AsideName(const std::string& path) {
  for (int i = 1;; ++i) {
    std::string candidate = path + ".unreadable-" + std::to_string(i);
    if (!fs::exists(candidate)) return candidate;
  }
}

void SetAside(const Store& s, const std::string& why) {
  std::string start = "preferences file " + s.path + " is unreadable (" + why + ")";
  if (s.readOnly) {
    Log::Error(start + "; left as it is, reading empty preferences");
    return;
  }
  // Behind a link, the target moves aside: the link stays and the next save refills it.
  std::string ignored;
  std::string target = FollowLinks(s.path, ignored);
  if (target.empty()) target = s.path;
  std::string aside = AsideName(target);
  std::error_code ec;
  fs::rename(target, aside, ec);
  Log::Error(start + "; kept as " + aside + ", starting with empty preferences");
}

}  // namespace

// False for a key held only in foreign. True says nothing of the type: GetInt still returns its
// default when the key holds a string.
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
  // Drops an unsupported value that the file held under this key, so the key stays in one map.
  s.foreign.erase(key);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries[key] = value;
  s.foreign.erase(key);
}

void Prefs::DeleteKey(const std::string& key) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries.erase(key);
  // Without this, Save would write back an entry that the caller had deleted.
  s.foreign.erase(key);
}

void Prefs::DeleteAll() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries.clear();
  s.foreign.clear();
}

void Prefs::Open(const std::string& path, Access access) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  // Path and mode are set first because SetAside reads them. Both maps are emptied before the
  // first early return, so no way out leaves entries of the file opened before.
  s.path = path;
  s.readOnly = access == Access::ReadOnly;
  s.entries.clear();
  s.foreign.clear();
  // An empty path gives a store in memory only; Save then returns false without an error line.
  if (path.empty()) return;
  if (!s.readOnly) RemoveStaleTemporaries(path);
  if (std::string kind = NonRegularKind(path); !kind.empty()) {
    Log::Error("preferences file " + path + " is " + kind +
               ", not a regular file; left as it is, starting with empty preferences");
    return;
  }
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  Json doc;
  try {
    doc = ParseObject(path);
  } catch (const std::exception& e) {
    SetAside(s, e.what());
    return;
  }
  Load(s, doc);
}

bool Prefs::Save() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (s.path.empty()) return false;
  if (s.readOnly) {
    Log::Error("cannot save preferences: " + s.path + " was opened read-only");
    return false;
  }
  // Starting from the foreign map makes the document an object even with nothing in it: an empty
  // store is saved as {}, which ParseObject accepts on the next Open.
  Json doc(s.foreign);
  for (auto& [key, value] : s.entries) {
    std::visit([&doc, &key = key](const auto& v) { doc[key] = v; }, value);
  }
  // Text that is not UTF-8 is written with replacement characters: the file stays JSON.
  std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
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

// An empty XDG_DATA_HOME counts as unset. With HOME=/home/u the result is then
// /home/u/.local/share/hoverbirds/prefs.json, and without HOME the path is relative to the working
// directory.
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

// Returns a copy, so the caller can walk it without the lock; entries held in foreign are not in
// it.
std::map<std::string, Prefs::Value> Prefs::Entries() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.entries;
}

}  // namespace engine
