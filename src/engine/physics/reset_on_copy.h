#pragma once

namespace engine {

// Engine-side state of a component that a copy must not share (Box2D handles and the like):
// a copy starts from a default value.
template <class T>
class ResetOnCopy {
 public:
  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy& operator=(const ResetOnCopy&) = delete;

  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }

 private:
  T value_{};
};

}  // namespace engine
