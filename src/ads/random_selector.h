#pragma once
#include <chrono>
#include <random>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"

// Returns a random element of a list on its first call, then walks the list in
// order, wrapping at the end. The list is held by reference: later changes of
// the owner's list are seen.
template <class T>
class RandomSelector {
 public:
  explicit RandomSelector(const std::vector<T>& list) : listToSelect(list) {
    engine::Log::Info(TypeText());
  }

  // The empty value of T, changing nothing, while the list is empty.
  T RandomSelectAndMoveNext() {
    engine::Log::Info(TypeText());
    if (listToSelect.empty()) return T{};
    const int count = static_cast<int>(listToSelect.size());
    if (firstSelection) {
      const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
      std::mt19937 generator(static_cast<std::mt19937::result_type>(seed));
      currentIndex = std::uniform_int_distribution<int>(0, count - 1)(generator);
      firstSelection = false;
    } else {
      currentIndex = (currentIndex + 1) % count;
    }
    return listToSelect[static_cast<std::size_t>(currentIndex)];
  }

 private:
  // The list's default text form: its type, not its elements.
  static std::string TypeText() {
    if constexpr (std::is_same_v<T, std::string>) {
      return "std::vector<std::string>";
    } else {
      return std::string("std::vector<") + typeid(T).name() + ">";
    }
  }

  const std::vector<T>& listToSelect;
  int currentIndex = 0;        // index of the element returned last
  bool firstSelection = true;  // no element has been returned yet
};
