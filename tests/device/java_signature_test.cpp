/*
 * Checks the reading of JNI method signatures and the test of a call's arguments and result kind
 * against them. ParseJavaSignature turns the text into parameter kinds and a result kind, and
 * CheckJavaCall compares a call with these; both report a misfit as AndroidBridgeError.
 */
#include "engine/platform/java_signature.h"

#include <gtest/gtest.h>

using engine::AndroidBridgeError;
using engine::CheckJavaCall;
using engine::JavaKind;
using engine::JavaRef;
using engine::ParseJavaSignature;

namespace {

TEST(JavaSignature, ReadsParametersAndResult) {
  auto parsed = ParseJavaSignature(
      "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;");
  EXPECT_EQ(parsed.parameters, (std::vector{JavaKind::Object, JavaKind::Object, JavaKind::Int}));
  EXPECT_EQ(parsed.result, JavaKind::Object);
  EXPECT_EQ(ParseJavaSignature("([[IJ)V").parameters,
            (std::vector{JavaKind::Object, JavaKind::Other}));
  EXPECT_EQ(ParseJavaSignature("()[Ljava/lang/String;").result, JavaKind::Object);
  for (const char* bad :
       {"", "V", "(I", "(L;)V", "(Ljava/lang/String)V", "(V)V", "()", "()VV", "(Q)V"})
    EXPECT_THROW(ParseJavaSignature(bad), AndroidBridgeError) << bad;
}

TEST(JavaSignature, CallsMustFitTheirSignature) {
  EXPECT_NO_THROW(CheckJavaCall("(II)V", {1, 2}, JavaKind::Void));
  EXPECT_NO_THROW(
      CheckJavaCall("(Ljava/lang/Object;)Ljava/lang/Object;", {JavaRef{}}, JavaKind::Object));
  EXPECT_THROW(CheckJavaCall("(II)V", {1}, JavaKind::Void), AndroidBridgeError);
  EXPECT_THROW(CheckJavaCall("(II)V", {1, JavaRef{}}, JavaKind::Void), AndroidBridgeError);
  EXPECT_THROW(CheckJavaCall("(II)V", {1, 2}, JavaKind::Object), AndroidBridgeError);
  // The count fits here, but an int argument is not widened to a long parameter.
  EXPECT_THROW(CheckJavaCall("(J)V", {1}, JavaKind::Void), AndroidBridgeError);
}

}  // namespace
