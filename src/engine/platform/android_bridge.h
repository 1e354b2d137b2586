#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An error raised by the Android side: a Java exception, a missing class, field or method,
// a call on a null object, or no Android at all.
class AndroidBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AndroidBridge;

// The bridge's own number for a Java object or class; 0 is Java's null.
using JavaHandle = std::uintptr_t;

// A shared reference to a Java object or class. The bridge lets go of the object when the
// last copy goes away; a copy that outlives its bridge lets go of nothing. Empty = null.
class JavaRef {
 public:
  JavaRef() = default;
  explicit operator bool() const { return slot_ != nullptr; }

 private:
  friend class AndroidBridge;
  struct Slot {
    Slot(std::weak_ptr<AndroidBridge> b, const AndroidBridge* o, JavaHandle h)
        : bridge(std::move(b)), owner(o), handle(h) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    std::weak_ptr<AndroidBridge> bridge;
    const AndroidBridge* owner;
    JavaHandle handle;
    ~Slot();
  };
  std::shared_ptr<const Slot> slot_;
};

// An argument of a Java call: an object (null when empty) or an int.
using JavaArg = std::variant<JavaRef, std::int32_t>;

// The engine's door to the operating system's Java classes and its UI thread. Names of
// classes are dotted ("android.widget.Toast"); types and method signatures are JNI's
// ("Landroid/app/Activity;", "(II)V"). Every operation raises AndroidBridgeError on failure;
// a call on a null object is such a failure.
class AndroidBridge : public std::enable_shared_from_this<AndroidBridge> {
 public:
  // The engine's Android player class and its static field that holds the current activity.
  static constexpr std::string_view kPlayerClass = "org.hoverbirds.engine.HoverPlayer";
  static constexpr std::string_view kCurrentActivityField = "currentActivity";
  static constexpr std::string_view kActivityType = "Landroid/app/Activity;";

  virtual ~AndroidBridge() = default;

  // The bridge in use: the desktop one unless another was installed.
  static std::shared_ptr<AndroidBridge> Current();
  static void Install(std::shared_ptr<AndroidBridge> bridge);

  virtual bool IsAndroid() const = 0;
  virtual JavaRef FindClass(std::string_view className) = 0;
  virtual JavaRef GetStaticObjectField(const JavaRef& cls, std::string_view field,
                                       std::string_view type) = 0;
  virtual std::int32_t GetStaticIntField(const JavaRef& cls, std::string_view field) = 0;
  virtual JavaRef NewString(std::string_view utf8) = 0;
  virtual JavaRef CallObjectMethod(const JavaRef& target, std::string_view method,
                                   std::string_view signature,
                                   const std::vector<JavaArg>& args = {}) = 0;
  virtual void CallVoidMethod(const JavaRef& target, std::string_view method,
                              std::string_view signature,
                              const std::vector<JavaArg>& args = {}) = 0;
  virtual JavaRef CallStaticObjectMethod(const JavaRef& cls, std::string_view method,
                                         std::string_view signature,
                                         const std::vector<JavaArg>& args = {}) = 0;
  // The object's text form (its toString()); "null" for null.
  virtual std::string ToString(const JavaRef& object) = 0;
  // The current activity, read from the player class's static field; null when there is none.
  JavaRef CurrentActivity();

  // Asks the activity to run step on the Android UI thread, later; the step gets this bridge.
  // A bridge error that the step raises there ends the step and goes to the UI thread's own
  // error handling.
  virtual void RunOnUiThread(const JavaRef& activity, std::function<void(AndroidBridge&)> step) = 0;

 protected:
  friend struct JavaRef::Slot;

  // Wraps a handle of this bridge; 0 gives the empty reference.
  JavaRef Adopt(JavaHandle handle);
  // The handle of ref (0 for empty); raises when ref belongs to another bridge.
  JavaHandle HandleOf(const JavaRef& ref) const;
  // Lets go of a handle that Adopt wrapped; called once per handle, from any thread.
  virtual void Release(JavaHandle handle) noexcept = 0;
};

}  // namespace engine
