#pragma once
#include <cstddef>

// Counts every heap allocation of the process (the global operator new is replaced).
namespace alloc_counter {
std::size_t Count();
}
