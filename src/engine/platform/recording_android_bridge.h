#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/platform/android_bridge.h"

namespace engine {

// A small stand-in for Android, for tests: the player class with the current activity, its
// application context and window (window flags, decor view), and Toast with makeText, show
// and the length constants. It records every call in order as "main: …" or "ui: …", with
// the releases of handles, and runs UI-thread steps on a thread of its own, when RunUiSteps()
// lets it.
class RecordingAndroidBridge : public AndroidBridge {
 public:
  RecordingAndroidBridge();
  ~RecordingAndroidBridge() override;

  // The current activity (or its window) is null while absent.
  void SetActivityPresent(bool present);
  void SetWindowPresent(bool present);

  // Runs every queued UI-thread step on the UI thread; returns when they are done.
  void RunUiSteps();

  std::vector<std::string> Calls() const;
  std::vector<std::string> ShownToasts() const;  // "TEXT (DURATION)" in the order shown
  std::int32_t WindowFlags() const;
  std::int32_t SystemUiVisibility() const;
  std::size_t LiveHandles() const;

  bool IsAndroid() const override { return true; }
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
  enum class Kind { PlayerClass, ToastClass, Activity, Context, Window, DecorView, String, Toast };
  struct Object {
    Kind kind;
    std::string text;  // a string's text, a toast's text and duration
  };

  JavaRef Make(Kind kind, std::string text = {});
  const Object& Get(const JavaRef& ref, const char* call) const;  // raises for null
  std::string Name(const JavaRef& ref) const;
  std::string Name(const Object& object) const;
  std::string Name(const JavaArg& arg) const;
  void Record(std::string call);
  JavaRef Invoke(const JavaRef& target, std::string_view method, std::string_view signature,
                 const std::vector<JavaArg>& args);
  void UiLoop();

  mutable std::recursive_mutex mutex_;
  JavaHandle next_ = 1;
  std::map<JavaHandle, Object> objects_;
  std::vector<std::string> calls_;
  std::vector<std::string> shown_;
  std::int32_t flags_ = 0;
  std::int32_t systemUi_ = 0;
  bool activityPresent_ = true;
  bool windowPresent_ = true;

  std::mutex uiMutex_;
  std::condition_variable uiWake_;
  std::condition_variable uiIdle_;
  std::deque<std::function<void(AndroidBridge&)>> steps_;
  bool draining_ = false;
  bool running_ = false;
  bool stop_ = false;
  std::thread ui_;
};

}  // namespace engine
