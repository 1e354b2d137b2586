#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Scenes by name: a builder fills an empty scene with its objects and components. A scene may
// name the pictures its first frame shows, for a window to draw them while it opens.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(const std::string& name, Builder builder,
                       std::vector<std::string> firstPictures = {});
  static bool Has(const std::string& name);
  static std::vector<std::string> FirstPictures(const std::string& name);
  static std::vector<std::string> Names();
  // Loads NAME at the end of the current frame.
  static void LoadScene(const std::string& name);

  // Frame-loop side.
  static const Builder* Find(const std::string& name);
  static bool TakePending(std::string& name);
  static void ClearPending();
};

}  // namespace engine
