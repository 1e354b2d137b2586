/*
 * Keeps the registry of scene builders by name and a single request for the next scene. LoadScene
 * only notes the request; the engine collects it with TakePending at the end of a frame and then
 * looks up the builder with Find.
 */
#include "engine/runtime/scene_manager.h"

#include <map>

namespace engine {
namespace {

struct Registered {
  SceneManager::Builder builder;
  std::vector<std::string> firstPictures;
};

// Created on first use, so scenes can be registered during static initialisation, whatever the
// order of the source files.
std::map<std::string, Registered>& Scenes() {
  static std::map<std::string, Registered> scenes;
  return scenes;
}

std::string pending;
bool hasPending = false;

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder,
                            std::vector<std::string> firstPictures) {
  // Registering a name again replaces its builder and pictures.
  Scenes()[name] = {std::move(builder), std::move(firstPictures)};
}

std::vector<std::string> SceneManager::FirstPictures(const std::string& name) {
  auto it = Scenes().find(name);
  return it == Scenes().end() ? std::vector<std::string>{} : it->second.firstPictures;
}

bool SceneManager::Has(const std::string& name) { return Scenes().count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> names;
  for (auto& [name, scene] : Scenes()) names.push_back(name);
  return names;
}

// A second request before the first is collected replaces it.
void SceneManager::LoadScene(const std::string& name) {
  pending = name;
  hasPending = true;
}

// The pointer stays good while other scenes are registered, as a map does not move its entries.
const SceneManager::Builder* SceneManager::Find(const std::string& name) {
  auto it = Scenes().find(name);
  return it == Scenes().end() ? nullptr : &it->second.builder;
}

// NAME is left untouched when nothing is pending.
bool SceneManager::TakePending(std::string& name) {
  if (!hasPending) return false;
  hasPending = false;
  name = pending;
  return true;
}

void SceneManager::ClearPending() { hasPending = false; }

}  // namespace engine
