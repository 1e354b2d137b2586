#pragma once
#include <map>
#include <string>
#include <variant>

namespace engine {

// The persistent preferences store: integers and strings by key, kept in memory and written
// whole to a JSON file by Save(). One store for the process.
class Prefs {
 public:
  using Value = std::variant<int, std::string>;

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Binds the store to PATH and loads it. A file that cannot be read is moved aside under a
  // new name with an error line, and the store starts empty. A missing file is an empty store.
  static void Open(const std::string& path);
  // Writes the whole store atomically (temporary file, flush, rename); false on failure.
  static bool Save();
  static const std::string& Path();
  static std::string DefaultPath();  // $XDG_DATA_HOME/hoverbirds/prefs.json

  static std::map<std::string, Value> Entries();
};

}  // namespace engine
