#include "engine/prefs/prefs_store.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/folder_lock.h"
#include "engine/prefs/prefs_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using prefs_file::Json;

struct Store {
  std::recursive_mutex mutex;
  std::map<std::string, Prefs::Value> entries;
  // Entries of the file that the store cannot hold, written back as they were.
  std::map<std::string, Json> foreign;
  // Keys set or deleted since the file was last read or written: a save writes these over
  // what the file holds by then, and keeps the other writers' entries.
  std::set<std::string> changed;
  bool cleared = false;  // DeleteAll since then: the file's other entries go too
  std::string path;
  bool readOnly = false;
};

Store& TheStore() {
  static Store store;
  return store;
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

// The store takes the entries of DOC, and is then in step with the file. REPORT: an error
// line for each entry it cannot hold (once, when the file is opened).
void Load(Store& s, const Json& doc, bool report) {
  s.entries.clear();
  s.foreign.clear();
  s.changed.clear();
  s.cleared = false;
  for (auto& [key, value] : doc.items()) {
    if (std::string why = Unfit(value); !why.empty()) {
      // The key quoted as JSON: whatever it holds, it stays on one line.
      std::string quoted = Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
      if (report) {
        Log::Error("preferences entry " + quoted + " " + why +
                   "; read as absent and kept in the file as it is");
      }
      s.foreign[key] = value;
    } else if (value.is_string()) {
      s.entries[key] = value.get<std::string>();
    } else {
      s.entries[key] = value.get<int>();
    }
  }
}

void Change(Store& s, const std::string& key) {
  s.foreign.erase(key);
  s.changed.insert(key);
}

// Logs that the file at the store's path is unreadable, and sets it aside unless read-only;
// WHAT_NOW ends the line.
void SetAside(const Store& s, const std::string& why, const std::string& whatNow) {
  std::string start = "preferences file " + s.path + " is unreadable (" + why + ")";
  if (s.readOnly) {
    Log::Error(start + "; left as it is, reading empty preferences");
    return;
  }
  // Behind a link, the target moves aside: the link stays and the next save refills it.
  std::string aside = prefs_file::SetAside(s.path);
  Log::Error(start + (aside.empty() ? "; it cannot be moved aside" : "; kept as " + aside) + ", " +
             whatNow);
}

Json Ours(const Store& s) {
  Json doc(s.foreign);
  for (auto& [key, value] : s.entries) {
    std::visit([&doc, &key = key](const auto& v) { doc[key] = v; }, value);
  }
  return doc;
}

// What a save writes to TARGET: the file as it is now with this process's changes over it;
// all of this process's entries when the file is missing, unreadable or cleared here.
Json Merged(const Store& s, const std::string& target) {
  Json ours = Ours(s);
  std::error_code ec;
  if (s.cleared || !fs::exists(target, ec) || !NonRegularKind(target).empty()) return ours;
  Json doc;
  try {
    doc = prefs_file::ReadObject(target);
  } catch (const std::exception& e) {
    SetAside(s, e.what(), "saving this run's preferences");
    return ours;
  }
  for (const std::string& key : s.changed) {
    if (ours.contains(key)) {
      doc[key] = ours[key];
    } else {
      doc.erase(key);
    }
  }
  return doc;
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
  Change(s, key);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries[key] = value;
  Change(s, key);
}

void Prefs::DeleteKey(const std::string& key) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries.erase(key);
  Change(s, key);
}

void Prefs::DeleteAll() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.entries.clear();
  s.foreign.clear();
  s.changed.clear();
  s.cleared = true;
}

void Prefs::Open(const std::string& path, Access access) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.path = path;
  s.readOnly = access == Access::ReadOnly;
  Load(s, Json::object(), false);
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
    doc = prefs_file::ReadObject(path);
  } catch (const std::exception& e) {
    SetAside(s, e.what(), "starting with empty preferences");
    return;
  }
  Load(s, doc, true);
}

bool Prefs::Save() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (s.path.empty()) return false;
  if (s.readOnly) {
    Log::Error("cannot save preferences: " + s.path + " was opened read-only");
    return false;
  }
  std::error_code ec;
  fs::path wanted(s.path);
  if (wanted.has_parent_path()) fs::create_directories(wanted.parent_path(), ec);
  std::string problem;
  const std::string target = FollowLinks(s.path, problem);
  if (target.empty()) {
    Log::Error("cannot save preferences: " + problem);
    return false;
  }
  // Other programs save the same file (the time tool beside the game): one at a time.
  const fs::path folder = fs::path(target).parent_path();
  FolderLock folderLock(folder.empty() ? "." : folder.string());
  Json doc = Merged(s, target);
  // Text that is not UTF-8 is written with replacement characters: the file stays JSON.
  std::string text = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  // The store holds the user's id: a new file is the user's alone.
  if (!WriteFileAtomically(s.path, text, problem, 0600)) {
    Log::Error("cannot save preferences: " + problem);
    return false;
  }
  Load(s, doc, false);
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
