#pragma once
#include "device/android_toast.h"

// Drops the Java handles that toasts keep between tests, so the next test starts afresh.
inline void ForgetToastHandles() {
  for (engine::JavaRef* field :
       {&AndroidToast::nimboPlayer, &AndroidToast::Toast, &AndroidToast::javaString,
        &AndroidToast::activity, &AndroidToast::context})
    *field = {};
}
