#pragma once
#include <typeindex>
#include <typeinfo>

namespace engine {

class Component;

// The start-up order of component types: among the components that start in the
// same pass, a lower order starts first; equal orders keep the objects'
// creation order. Every type is at 0 until it is given another order. Main
// thread.
class ExecutionOrder {
 public:
  static void Set(std::type_index type, int order);
  template <class T>
  static bool Set(int order) {
    Set(std::type_index(typeid(T)), order);
    return true;
  }
  static int Of(const Component& component);
};

}  // namespace engine
