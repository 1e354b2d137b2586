#pragma once
#include <map>
#include <mutex>

#include "engine/platform/android_bridge.h"

namespace engine {

// The bridge off Android. Lookups and calls succeed with inert stand-in objects that do
// nothing; there is no Android UI thread, so RunOnUiThread raises AndroidBridgeError.
class DesktopAndroidBridge : public AndroidBridge {
 public:
  bool IsAndroid() const override { return false; }
  JavaRef FindClass(std::string_view className) override;
  JavaRef GetStaticObjectField(const JavaRef& cls, std::string_view field,
                               std::string_view type) override;
  std::int32_t GetStaticIntField(const JavaRef& cls, std::string_view field) override;
  JavaRef NewString(std::string_view utf8) override;
  JavaRef CallObjectMethod(const JavaRef& target, std::string_view method,
                           std::string_view signature, const std::vector<JavaArg>& args) override;
  void CallVoidMethod(const JavaRef& target, std::string_view method, std::string_view signature,
                      const std::vector<JavaArg>& args) override;
  JavaRef CallStaticObjectMethod(const JavaRef& cls, std::string_view method,
                                 std::string_view signature,
                                 const std::vector<JavaArg>& args) override;
  std::string ToString(const JavaRef& object) override;
  void RunOnUiThread(const JavaRef& activity, std::function<void(AndroidBridge&)> step) override;

 protected:
  void Release(JavaHandle handle) noexcept override;

 private:
  JavaRef Make(std::string description);
  std::string Describe(const JavaRef& object);  // raises for null: a call on null fails

  std::mutex mutex_;
  JavaHandle next_ = 1;
  std::map<JavaHandle, std::string> objects_;
};

}  // namespace engine
