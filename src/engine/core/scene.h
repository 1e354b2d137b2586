#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// Every object of the running game: the loaded scene's and the persistent ones, in creation
// order, plus the templates that the scene clones.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }

  // A new object under PARENT (a template's child is a template too). Objects made while the
  // scene is being built wake when the build ends; later ones wake at once.
  GameObject& Create(std::string name, Transform* parent = nullptr);
  GameObject& CreateTemplate(std::string name);
  // A copy of ORIGINAL and its descendants with copies of their components.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  void Destroy(GameObject& object);  // at the end of the frame, with its descendants
  void DontDestroyOnLoad(GameObject& object);

  GameObject* Find(std::string_view name) const;  // the first active object of that name
  GameObject* FindIncludingInactive(std::string_view name) const;
  template <class T>
  T* FindComponent() const {
    for (GameObject* o : objects_) {
      if (o->activeInHierarchy()) {
        if (T* t = o->GetComponent<T>()) return t;
      }
    }
    return nullptr;
  }
  const std::vector<GameObject*>& objects() const { return objects_; }
  // Changes whenever an object is added or removed or changes its parent; no two scenes of the
  // process ever show the same version.
  unsigned long long hierarchyVersion() const { return hierarchyVersion_; }
  void NoteHierarchyChange();
  // Counts every change of any scene's hierarchy and every object marked destroyed, for caches
  // that rest on who is whose child and who is still alive.
  static unsigned long long structureVersion();

  // Frame-loop side.
  void BeginBuild(std::string name);  // drops every non-persistent object and template
  void EndBuild();                    // wakes the built objects in creation order
  bool isLive() const { return live_; }
  // Calls STEP on every started component that is enabled on an active object and takes
  // the frame step TAKES.
  template <class F>
  void ForEachLiveComponent(Component::FrameStep takes, F&& step) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i];
      if (!o->activeInHierarchy()) continue;
      for (std::size_t j = 0; j < o->components_.size(); ++j) {
        Component& c = *o->components_[j];
        if (c.live_ && c.started_ && c.takes(takes)) step(c);
      }
    }
  }
  // Calls STEP on every component that is enabled on an active object, started or not.
  template <class F>
  void ForEachEnabledComponent(F&& step) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i];
      for (std::size_t j = 0; j < o->components_.size(); ++j) {
        Component& c = *o->components_[j];
        if (c.live_) step(c);
      }
    }
  }
  // Starts every live component that has not started, in execution order
  // (ExecutionOrder); nothing to do unless a component woke since.
  void RunPendingStarts();
  void NoteStartPending() { startsPending_ = true; }
  void FlushDestroyed();
  void Clear();  // ends every object, persistent ones included
  // Called for every object as it ends, after its components' OnDestroy.
  void SetObjectEndHook(void (*hook)(GameObject&)) { endHook_ = hook; }

 private:
  friend class GameObject;
  GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);
  // Copies ORIGINAL under PARENT without waking anything.
  GameObject& CopyTree(const GameObject& original, Transform* parent);
  void EndObject(GameObject& object);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> owned_;  // live objects
  std::vector<GameObject*> objects_;                // the same, creation order
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<Component*> pendingStarts_;  // reused by RunPendingStarts
  void (*endHook_)(GameObject&) = nullptr;
  bool live_ = false;
  bool pendingDestroy_ = false;
  bool startsPending_ = false;  // a component may be live and not started yet
  unsigned long long hierarchyVersion_ = 0;
  long long nextSerial_ = 1;
};

}  // namespace engine
