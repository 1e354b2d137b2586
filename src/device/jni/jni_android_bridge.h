#pragma once
#include <jni.h>

#include <memory>

#include "engine/platform/android_bridge.h"

// The Android bridge over JNI. Handles are global references, so they serve on any thread;
// a thread that Java did not start is attached on its first call and detached when it ends.
// Java exceptions become engine::AndroidBridgeError with the exception's text. Classes are
// found through the class loader of org.hoverbirds.engine.NativeStep, the bridge's Java half,
// which carries UI-thread steps to runOnUiThread.
class JniAndroidBridge : public engine::AndroidBridge {
 public:
  // Call on a thread where the app's classes can be found (on Android: JNI_OnLoad or a
  // native method); raises AndroidBridgeError when the Java half is missing.
  static std::shared_ptr<JniAndroidBridge> Create(JavaVM* vm);

  bool IsAndroid() const override { return true; }
  engine::JavaRef FindClass(std::string_view className) override;
  engine::JavaRef GetStaticObjectField(const engine::JavaRef& cls, std::string_view field,
                                       std::string_view type) override;
  std::int32_t GetStaticIntField(const engine::JavaRef& cls, std::string_view field) override;
  engine::JavaRef NewString(std::string_view utf8) override;
  engine::JavaRef CallObjectMethod(const engine::JavaRef& target, std::string_view method,
                                   std::string_view signature,
                                   const std::vector<engine::JavaArg>& args) override;
  void CallVoidMethod(const engine::JavaRef& target, std::string_view method,
                      std::string_view signature,
                      const std::vector<engine::JavaArg>& args) override;
  engine::JavaRef CallStaticObjectMethod(const engine::JavaRef& cls, std::string_view method,
                                         std::string_view signature,
                                         const std::vector<engine::JavaArg>& args) override;
  std::string ToString(const engine::JavaRef& object) override;
  void RunOnUiThread(const engine::JavaRef& activity,
                     std::function<void(engine::AndroidBridge&)> step) override;

 protected:
  void Release(engine::JavaHandle handle) noexcept override;

 private:
  explicit JniAndroidBridge(JavaVM* vm) : vm_(vm) {}
  JNIEnv* Env() const;
  void Check(JNIEnv* env) const;  // raises a pending Java exception
  // The instance method METHOD of SELF's class; raises when there is none.
  jmethodID MethodOf(JNIEnv* env, jobject self, std::string_view method,
                     std::string_view signature) const;
  jobject Object(const engine::JavaRef& ref) const;
  jobject NonNull(const engine::JavaRef& ref, const char* call) const;
  engine::JavaRef Global(JNIEnv* env, jobject local);
  jstring MakeString(JNIEnv* env, std::string_view utf8) const;
  std::string ReadString(JNIEnv* env, jstring text) const;
  std::vector<jvalue> Values(const std::vector<engine::JavaArg>& args) const;
  void Setup(JNIEnv* env);

  JavaVM* vm_;
  jclass stepClass_ = nullptr;
  jobject loader_ = nullptr;
  jmethodID loadClass_ = nullptr;
  jmethodID toString_ = nullptr;
  jmethodID stepInit_ = nullptr;
  jmethodID stepTake_ = nullptr;
};
