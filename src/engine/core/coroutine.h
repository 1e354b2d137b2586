#pragma once
// C++20 coroutine support under its standard names on every standard library: libc++ before
// version 14 ships it only as <experimental/coroutine>, where clang 14 also looks for it.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
