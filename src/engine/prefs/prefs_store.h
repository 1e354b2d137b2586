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

  // ReadOnly: the file is only read, never moved, cleaned up or saved.
  enum class Access { ReadWrite, ReadOnly };

  // Binds the store to PATH and loads it. Each entry that is neither a string nor a 32-bit
  // integer reads as absent, with one error line naming its key, and is saved back as it
  // was. A file that is not a JSON object (or is nested deeper than 100 levels) is moved
  // aside under a new name with an error line (ReadOnly: left in place), and the store starts
  // empty; so it does when PATH is no regular file, which is then left alone. A missing file
  // is an empty store. ReadWrite also removes the temporaries that saves killed mid-write
  // left beside the file.
  static void Open(const std::string& path, Access access = Access::ReadWrite);
  // Writes the store atomically (temporary file, flush, rename; a link at the path is
  // followed; a new file is mode 0600). Other programs may save the same file meanwhile: under
  // an advisory lock on its folder the save re-reads it, writes the keys this process set or
  // deleted over what it holds and keeps the rest, and the store then holds what was written.
  // False with an error line on failure.
  static bool Save();
  static const std::string& Path();
  static std::string DefaultPath();  // $XDG_DATA_HOME/hoverbirds/prefs.json

  static std::map<std::string, Value> Entries();
};

}  // namespace engine
