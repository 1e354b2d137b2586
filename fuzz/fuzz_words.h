#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// DATA as command-line words, split at each NUL byte.
inline std::vector<std::string> FuzzWords(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back().push_back(static_cast<char>(data[i]));
    }
  }
  return words;
}
