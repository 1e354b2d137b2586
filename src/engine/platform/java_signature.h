#pragma once
#include <string_view>
#include <vector>

#include "engine/platform/android_bridge.h"

namespace engine {

// The kinds of Java values that the bridge can pass and return.
enum class JavaKind { Void, Int, Object, Other };

// A method signature in JNI's form, "(Landroid/content/Context;I)V".
struct JavaSignature {
  std::vector<JavaKind> parameters;
  JavaKind result = JavaKind::Void;
};

// Reads a JNI method signature; raises AndroidBridgeError when it is not one.
JavaSignature ParseJavaSignature(std::string_view signature);

// Checks that args fit the signature's parameters and that it returns the kind the caller
// takes; raises AndroidBridgeError otherwise. Returns the parsed signature.
JavaSignature CheckJavaCall(std::string_view signature, const std::vector<JavaArg>& args,
                            JavaKind result);

}  // namespace engine
