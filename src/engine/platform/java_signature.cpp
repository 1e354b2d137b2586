/*
 * Parses JNI method signatures with a cursor that ReadType moves one type at a time, and matches
 * the result against a call's arguments. ParseJavaSignature requires the whole text to be used up,
 * and CheckJavaCall builds on it. Whatever is refused, whether the text or the fit, raises
 * AndroidBridgeError.
 */
#include "engine/platform/java_signature.h"

#include <string>

namespace engine {
namespace {

[[noreturn]] void Malformed(std::string_view signature) {
  throw AndroidBridgeError("not a method signature: " + std::string(signature));
}

// Reads one type at pos and moves past it.
JavaKind ReadType(std::string_view signature, std::size_t& pos) {
  if (pos >= signature.size()) Malformed(signature);
  char c = signature[pos];
  if (c == '[') {
    while (pos < signature.size() && signature[pos] == '[') ++pos;
    // The element type is read to move pos past it; its kind is dropped because an array is itself
    // an object, so "[[I" is one Object.
    ReadType(signature, pos);
    return JavaKind::Object;
  }
  if (c == 'L') {
    std::size_t end = signature.find(';', pos);
    // Refuses a class name without its closing ';' and the empty name "L;".
    if (end == std::string_view::npos || end == pos + 1) Malformed(signature);
    pos = end + 1;
    return JavaKind::Object;
  }
  ++pos;
  switch (c) {
    case 'V':
      return JavaKind::Void;
    case 'I':
      return JavaKind::Int;
    case 'Z':
    case 'B':
    case 'C':
    case 'S':
    case 'J':
    case 'F':
    case 'D':
      return JavaKind::Other;
    default:
      Malformed(signature);
  }
}

bool Fits(const JavaArg& arg, JavaKind kind) {
  // An argument is either Object or Int, so a parameter of kind Other, such as the J in "(J)V",
  // fits no argument.
  return kind == (std::holds_alternative<JavaRef>(arg) ? JavaKind::Object : JavaKind::Int);
}

}  // namespace

JavaSignature ParseJavaSignature(std::string_view signature) {
  if (signature.empty() || signature[0] != '(') Malformed(signature);
  JavaSignature parsed;
  std::size_t pos = 1;
  while (pos < signature.size() && signature[pos] != ')') {
    JavaKind kind = ReadType(signature, pos);
    if (kind == JavaKind::Void) Malformed(signature);
    parsed.parameters.push_back(kind);
  }
  if (pos >= signature.size()) Malformed(signature);
  ++pos;
  parsed.result = ReadType(signature, pos);
  // Text left after the result type, as in "()VI", is refused.
  if (pos != signature.size()) Malformed(signature);
  return parsed;
}

JavaSignature CheckJavaCall(std::string_view signature, const std::vector<JavaArg>& args,
                            JavaKind result) {
  JavaSignature parsed = ParseJavaSignature(signature);
  bool fits = parsed.result == result && parsed.parameters.size() == args.size();
  // The sizes are compared first, which keeps the index within both vectors.
  for (std::size_t i = 0; fits && i < args.size(); ++i) fits = Fits(args[i], parsed.parameters[i]);
  if (!fits) throw AndroidBridgeError("arguments or result do not fit " + std::string(signature));
  return parsed;
}

}  // namespace engine
