/*
 * Owns a scene's objects and takes them from creation through waking and starting to destruction.
 * Destroying only marks an object; a later flush runs its ending steps and frees it. Loading goes
 * through BeginBuild, creation of the new objects, then EndBuild, which wakes them; until then
 * instantiated copies stay asleep. Templates live in a list of their own, so searches, waking and
 * starting pass them by.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/execution_order.h"
#include "engine/core/lifecycle.h"

namespace engine {

Scene::Scene() { NoteHierarchyChange(); }

namespace {
// Shared by all scenes, so no two calls of NoteHierarchyChange hand out the same version.
unsigned long long lastVersion = 0;  // main thread
unsigned long long structureChanges = 0;
}  // namespace

void Scene::NoteHierarchyChange() {
  hierarchyVersion_ = ++lastVersion;
  ++structureChanges;
}

unsigned long long Scene::structureVersion() { return structureChanges; }

Scene::~Scene() { Clear(); }

GameObject& Scene::Create(std::string name, Transform* parent) {
  // A child of a template is itself a template, so a copy made under one is not woken either.
  bool isTemplate = parent && parent->gameObject().isTemplate();
  auto object = std::make_unique<GameObject>(*this, std::move(name), isTemplate);
  return Adopt(std::move(object), parent);
}

GameObject& Scene::CreateTemplate(std::string name) {
  auto object = std::make_unique<GameObject>(*this, std::move(name), true);
  return Adopt(std::move(object), nullptr);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject& ref = *object;
  NoteHierarchyChange();
  if (parent) ref.transform().SetParent(parent, false);
  if (ref.isTemplate()) {
    templates_.push_back(std::move(object));
  } else {
    objects_.push_back(&ref);
    owned_.push_back(std::move(object));
  }
  return ref;
}

GameObject& Scene::CopyTree(const GameObject& original, Transform* parent) {
  GameObject& copy = Create(original.name, parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  const Transform& from = original.transform();
  copy.transform().SetLocalPosition(from.localPosition());
  copy.transform().SetLocalRotation(from.localRotation());
  copy.transform().SetLocalScale(from.localScale());
  // The copy has no components yet, so changing its activity here has none of them to wake.
  copy.SetActive(original.activeSelf());
  for (const auto& component : original.components()) {
    std::unique_ptr<Component> clone = component->Clone();
    if (!clone) {
      const Component& uncopyable = *component;
      throw std::logic_error("cannot clone " + original.name + ": component " +
                             typeid(uncopyable).name() + " is not copyable");
    }
    // Attached without waking, so that the whole tree exists before Instantiate wakes it.
    copy.Attach(std::move(clone), false);
  }
  for (Transform* child : from.children()) CopyTree(child->gameObject(), &copy.transform());
  return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
  GameObject& copy = CopyTree(original, parent);
  if (live_ && !copy.isTemplate() && copy.activeInHierarchy()) Lifecycle::WakeTree(copy);
  return copy;
}

void Scene::Destroy(GameObject& object) {
  // This also ends the recursion early: the children of a marked object were marked along with it.
  if (object.destroyed_) return;
  object.destroyed_ = true;
  ++structureChanges;
  pendingDestroy_ = true;
  for (Transform* child : object.transform().children()) Destroy(child->gameObject());
}

void Scene::DontDestroyOnLoad(GameObject& object) {
  Transform* t = &object.transform();
  while (t->parent()) t = t->parent();
  t->gameObject().persistent_ = true;
}

GameObject* Scene::Find(std::string_view name) const {
  for (GameObject* o : objects_) {
    if (o->name == name && !o->destroyed_ && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
  for (GameObject* o : objects_) {
    if (o->name == name && !o->destroyed_) return o;
  }
  return nullptr;
}

void Scene::EndObject(GameObject& object) {
  // Counted by index because an OnDestroy may add a component, and growth would invalidate
  // iterators.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Lifecycle::End(*object.components_[i]);
  }
  if (endHook_) endHook_(object);
}

void Scene::FlushDestroyed() {
  if (!pendingDestroy_) return;
  pendingDestroy_ = false;
  NoteHierarchyChange();
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i]->destroyed_) EndObject(*objects_[i]);
  }
  // Doomed objects are held here until the function returns, so none is freed while the lists and
  // links are still being tidied.
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (auto& o : owned_) {
    if (!o->destroyed_) continue;
    Transform* parent = o->transform().parent();
    // Only the top of a doomed tree is detached, since a parent that stays must not keep a link to
    // a freed child.
    if (parent && !parent->gameObject().destroyed_) o->transform().SetParent(nullptr, false);
    doomed.push_back(std::move(o));
  }
  std::erase(owned_, nullptr);
  // Must run while the doomed objects still exist, as it reads their flags.
  std::erase_if(objects_, [](GameObject* o) { return o->destroyed_; });
  for (auto& o : doomed) o->transform().ForgetLinks();
}

void Scene::BeginBuild(std::string name) {
  for (GameObject* o : objects_) {
    if (!o->isPersistent()) Destroy(*o);
  }
  live_ = true;  // the old objects end with their full life cycle
  // The old objects end before the templates go, so their last steps still find the templates in
  // place.
  FlushDestroyed();
  for (auto& t : templates_) t->transform().ForgetLinks();
  templates_.clear();
  name_ = std::move(name);
  live_ = false;
}

void Scene::EndBuild() {
  live_ = true;
  // Awake may create objects; the size is read again each round, so those are visited too.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i];
    if (!o->activeInHierarchy()) continue;
    for (std::size_t j = 0; j < o->components_.size(); ++j) Lifecycle::Wake(*o->components_[j]);
  }
}

void Scene::RunPendingStarts() {
  // A Start may wake more objects; they start in the same call, in a pass of
  // their own.
  bool waiting = false;  // live components under objects inactive now start later
  while (startsPending_) {
    // Cleared before the pass, so that a request made by a Start during it brings another round.
    startsPending_ = false;
    pendingStarts_.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i];
      const bool active = o->activeInHierarchy();
      for (auto& c : o->components_) {
        if (!c->live_ || c->started_) continue;
        if (active) {
          pendingStarts_.push_back(c.get());
        } else {
          waiting = true;
        }
      }
    }
    // Stable, so equal orders keep the order of collection: A at 0, B at -1 and C at 0 start as B,
    // A, C.
    std::stable_sort(pendingStarts_.begin(), pendingStarts_.end(),
                     [](const Component* a, const Component* b) {
                       return ExecutionOrder::Of(*a) < ExecutionOrder::Of(*b);
                     });
    for (Component* c : pendingStarts_) {
      // Asked again because an earlier Start in this pass may have disabled the component.
      if (Lifecycle::IsLive(*c)) Lifecycle::Start(*c);
    }
  }
  // Keeps the flag set while live components sit under inactive objects, so the next call looks
  // for them again.
  startsPending_ = waiting;
}

void Scene::Clear() {
  // Without the persistent mark no object is spared, and BeginBuild ends them all.
  for (GameObject* o : objects_) o->persistent_ = false;
  BeginBuild("");
}

}  // namespace engine
