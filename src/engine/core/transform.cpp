/*
 * Maps points between an object's own space and the world along the parent chain. Each level
 * scales, then rotates about z, then adds the local position; the inverse undoes this from the
 * root down, in the opposite order. World values are worked out on each call, so moving a parent
 * needs no update of its children; only the cosine and sine of the local rotation are cached.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

Vector3 Rotate(Vector3 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c, v.z}; }

Vector3 Rotate(Vector3 v, float degrees) {
  float r = degrees * kDegToRad;
  return Rotate(v, std::cos(r), std::sin(r));
}

}  // namespace

const Transform::Turn& Transform::turn() const {
  if (!turnKnown_) {
    float r = localRotation_ * kDegToRad;
    turn_ = {std::cos(r), std::sin(r)};
    turnKnown_ = true;
  }
  return turn_;
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
}

Vector3 Transform::ParentedLossyScale() const {
  Vector3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// DELTA is turned but not scaled, so it counts in the parent's units: at 90 degrees (1, 0, 0)
// moves the object by (0, 1, 0).
void Transform::Translate(Vector3 delta) {
  SetLocalPosition(localPosition_ + Rotate(delta, turn().cos, turn().sin));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  const Turn& turn = this->turn();
  Vector3 inParent = Rotate(scaled, turn.cos, turn.sin) + localPosition_;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

void Transform::TransformPoints(Vector3* points, int count) const {
  for (const Transform* t = this; t; t = t->parent_) {
    const Vector3 s = t->localScale_;
    const Turn& turn = t->turn();
    for (int i = 0; i < count; ++i) {
      Vector3& p = points[i];
      p = Rotate({p.x * s.x, p.y * s.y, p.z * s.z}, turn.cos, turn.sin) + t->localPosition_;
    }
  }
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 v = Rotate(inParent - localPosition_, -localRotation_);
  // A zero scale has no inverse; dividing by 1 instead avoids a division by zero.
  auto safe = [](float s) { return s == 0 ? 1.0f : s; };
  return {v.x / safe(localScale_.x), v.y / safe(localScale_.y), v.z / safe(localScale_.z)};
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  // Both are read before the links change, because they depend on the old parent chain.
  Vector3 worldPos = position();
  float worldRot = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_->RefreshActive();
  owner_->scene().NoteHierarchyChange();
  // The local scale is left alone, so the world scale can change under a scaled parent.
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : children_) {
    if (child->gameObject().name == childName) return child;
  }
  return nullptr;
}

}  // namespace engine
