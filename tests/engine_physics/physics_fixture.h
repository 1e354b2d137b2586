#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::testing {

using Trace = std::vector<std::string>;

// Writes every contact call into a shared trace as "LABEL ENTER|EXIT solid|trigger OTHER" and
// runs an optional hook on each enter.
class ContactProbe : public Cloneable<ContactProbe> {
 public:
  ContactProbe(Trace* trace, std::string label) : trace_(trace), label_(std::move(label)) {}

  std::function<void(Collider2D& other)> onEnter;

  void OnCollisionEnter2D(const Collision2D& c) override {
    Note("enter solid", *c.collider);
    lastCollision = c;
    if (onEnter) onEnter(*c.collider);
  }
  void OnCollisionExit2D(const Collision2D& c) override { Note("exit solid", *c.collider); }
  void OnTriggerEnter2D(Collider2D& other) override {
    Note("enter trigger", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit trigger", other); }

  Collision2D lastCollision;

 private:
  void Note(const std::string& what, Collider2D& other) {
    trace_->push_back(label_ + " " + what + " " + other.gameObject().name);
  }
  Trace* trace_;
  std::string label_;
};

// A hand-built scene over a fresh physics world. Objects made before Build() wake with it.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Physics2D::Reset();
    scene.BeginBuild("physics");
  }
  void TearDown() override {
    scene.Clear();
    Physics2D::Reset();
  }
  void Build() { scene.EndBuild(); }

  // A box collider on a new object, with a contact probe labelled by the object's name.
  BoxCollider2D& Box(const std::string& name, Vector3 at, Vector2 size = {1, 1},
                     bool trigger = false, Transform* parent = nullptr) {
    GameObject& o = scene.Create(name, parent);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider2D>();
    box.size = size;
    box.SetTrigger(trigger);
    probes.push_back(&o.AddComponent<ContactProbe>(&trace, name));
    return box;
  }
  // A unit box with a dynamic body.
  Rigidbody2D& Body(const std::string& name, Vector3 at) {
    return Box(name, at).gameObject().AddComponent<Rigidbody2D>();
  }
  static void Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      Physics2D::Step(0.02f);
      Physics2D::DispatchContacts();
    }
  }
  static float Y(const Component& c) { return c.transform().position().y; }

  Trace trace;  // outlives the scene, whose probes write to it as it ends
  std::vector<ContactProbe*> probes;
  Scene scene;
};

}  // namespace engine::testing
