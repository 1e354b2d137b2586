#include "engine/runtime/scene_manager.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}

std::map<std::string, std::vector<std::string>>& FirstPictureLists() {
  static std::map<std::string, std::vector<std::string>> lists;
  return lists;
}

std::string pending;
bool hasPending = false;

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder,
                            std::vector<std::string> firstPictures) {
  Builders()[name] = std::move(builder);
  FirstPictureLists()[name] = std::move(firstPictures);
}

std::vector<std::string> SceneManager::FirstPictures(const std::string& name) {
  auto it = FirstPictureLists().find(name);
  return it == FirstPictureLists().end() ? std::vector<std::string>{} : it->second;
}

bool SceneManager::Has(const std::string& name) { return Builders().count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> names;
  for (auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(const std::string& name) {
  pending = name;
  hasPending = true;
}

const SceneManager::Builder* SceneManager::Find(const std::string& name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}

bool SceneManager::TakePending(std::string& name) {
  if (!hasPending) return false;
  hasPending = false;
  name = pending;
  return true;
}

void SceneManager::ClearPending() { hasPending = false; }

}  // namespace engine
