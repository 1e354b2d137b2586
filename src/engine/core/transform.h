#pragma once
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// Position, rotation about z (degrees) and scale of an object, relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    turnKnown_ = false;
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World values; the parentless cases, the most common, inline.
  Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
  void SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
  }
  float rotation() const {  // degrees, not normalized
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
  }
  void SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
  }
  Vector3 lossyScale() const { return parent_ ? ParentedLossyScale() : localScale_; }

  // Moves along the object's own axes.
  void Translate(Vector3 delta);
  Vector3 TransformPoint(Vector3 local) const;
  // TransformPoint of each of the COUNT points, in place, in one walk up the parents.
  void TransformPoints(Vector3* points, int count) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  // Re-parents; with keepWorld the world position and rotation stay as they are.
  void SetParent(Transform* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(std::string_view childName) const;  // a direct child by name

 private:
  friend class Scene;
  // Drops the links of an object that is freed together with its whole family.
  void ForgetLinks() {
    parent_ = nullptr;
    children_.clear();
  }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  float localRotation_ = 0;
  // The cosine and sine of the local rotation, worked out when first needed after it changed.
  struct Turn {
    float cos = 1, sin = 0;
  };
  const Turn& turn() const;
  Vector3 ParentedLossyScale() const;
  mutable Turn turn_;
  mutable bool turnKnown_ = true;
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
