/*
 * Keeps one table from component type to start-up order. The lookup uses the object's most derived
 * type, so a subclass does not inherit the order set for its base.
 */
#include "engine/core/execution_order.h"

#include <unordered_map>

#include "engine/core/component.h"

namespace engine {
namespace {

// Built on first use, so Set also works during static initialisation.
std::unordered_map<std::type_index, int>& Orders() {
  static std::unordered_map<std::type_index, int> orders;
  return orders;
}

}  // namespace

void ExecutionOrder::Set(std::type_index type, int order) { Orders()[type] = order; }

int ExecutionOrder::Of(const Component& component) {
  const auto& orders = Orders();
  if (orders.empty()) return 0;
  auto found = orders.find(std::type_index(typeid(component)));
  return found == orders.end() ? 0 : found->second;
}

}  // namespace engine
