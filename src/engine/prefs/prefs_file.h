#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The preferences file on disk, for the store: reading it whole, and setting an unreadable
// one aside.
namespace engine::prefs_file {

using Json = nlohmann::json;

// Deeper nesting than this makes a file unreadable (the store holds flat entries; deeper
// values are only kept as they were).
constexpr int kDeepestNesting = 100;

// The JSON object in the regular file at PATH; throws std::runtime_error saying what is wrong
// (cannot be read, not JSON, nested too deep, not an object).
Json ReadObject(const std::string& path);

// Moves the file at PATH (behind links, their target) aside under a new numbered name beside
// it; the new name, or empty when it could not be moved.
std::string SetAside(const std::string& path);

}  // namespace engine::prefs_file
