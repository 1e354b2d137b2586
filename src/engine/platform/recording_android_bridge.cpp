/*
 * Simulates a few Android objects in memory and logs what is done to them. Calls are logged before
 * they are checked, so a failing call still shows up in the log; instance and static method calls
 * then meet in Invoke, which acts on the object's kind, the method name and the exact signature.
 * The recursive mutex_ guards the objects, the log and the window state, while uiMutex_ guards the
 * step queue and its flags. RunOnUiThread merely queues a step, and the UI thread takes it up
 * while RunUiSteps is draining.
 */
#include "engine/platform/recording_android_bridge.h"

#include "engine/platform/java_signature.h"

namespace engine {
namespace {

constexpr std::string_view kToastClass = "android.widget.Toast";
constexpr std::string_view kMakeText =
    "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;";

}  // namespace

// The thread starts using the queue's mutex, condition variables and flags at once, so ui_ must
// stay the last member declared: members are initialized in declaration order.
RecordingAndroidBridge::RecordingAndroidBridge() : ui_([this] { UiLoop(); }) {}

RecordingAndroidBridge::~RecordingAndroidBridge() {
  {
    // Setting stop_ under the lock keeps the UI thread from missing the wake-up between testing
    // its condition and going to sleep.
    std::lock_guard lock(uiMutex_);
    stop_ = true;
  }
  uiWake_.notify_all();
  // Waits for a step in progress to end before the members go away. Steps still queued are not
  // run, because UiLoop looks at stop_ first.
  ui_.join();
}

void RecordingAndroidBridge::SetActivityPresent(bool present) {
  std::lock_guard lock(mutex_);
  activityPresent_ = present;
}

void RecordingAndroidBridge::SetWindowPresent(bool present) {
  std::lock_guard lock(mutex_);
  windowPresent_ = present;
}

std::vector<std::string> RecordingAndroidBridge::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> RecordingAndroidBridge::ShownToasts() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

std::int32_t RecordingAndroidBridge::WindowFlags() const {
  std::lock_guard lock(mutex_);
  return flags_;
}

std::int32_t RecordingAndroidBridge::SystemUiVisibility() const {
  std::lock_guard lock(mutex_);
  return systemUi_;
}

std::size_t RecordingAndroidBridge::LiveHandles() const {
  std::lock_guard lock(mutex_);
  // Counts the handles made and not yet released, so a reference that is kept too long shows up
  // here.
  return objects_.size();
}

JavaRef RecordingAndroidBridge::Make(Kind kind, std::string text) {
  // Callers such as FindClass already hold mutex_ when they get here, which is why it is
  // recursive.
  std::lock_guard lock(mutex_);
  JavaHandle handle = next_++;
  objects_.emplace(handle, Object{kind, std::move(text)});
  return Adopt(handle);
}

const RecordingAndroidBridge::Object& RecordingAndroidBridge::Get(const JavaRef& ref,
                                                                  const char* call) const {
  JavaHandle handle = HandleOf(ref);
  if (handle == 0) throw AndroidBridgeError(std::string("java.lang.NullPointerException: ") + call);
  // Takes no lock: the caller must hold mutex_ for as long as it uses the reference. Adding
  // objects to the map does not move this one, but releasing its handle ends it.
  return objects_.at(handle);
}

std::string RecordingAndroidBridge::Name(const JavaRef& ref) const {
  // Null gets a name instead of an error, so that a call on a null target can be logged before Get
  // raises for it.
  return ref ? Name(objects_.at(HandleOf(ref))) : "null";
}

std::string RecordingAndroidBridge::Name(const Object& object) const {
  switch (object.kind) {
    case Kind::PlayerClass:
      return "HoverPlayer";
    case Kind::ToastClass:
      return "Toast";
    case Kind::Activity:
      return "activity";
    case Kind::Context:
      return "context";
    case Kind::Window:
      return "window";
    case Kind::DecorView:
      return "decorView";
    case Kind::String:
      return "\"" + object.text + "\"";
    case Kind::Toast:
      return "toast";
  }
  return "?";
}

std::string RecordingAndroidBridge::Name(const JavaArg& arg) const {
  if (const auto* ref = std::get_if<JavaRef>(&arg)) return Name(*ref);
  return std::to_string(std::get<std::int32_t>(arg));
}

void RecordingAndroidBridge::Record(std::string call) {
  std::thread::id self = std::this_thread::get_id();
  // The caller must hold mutex_. A call from any thread other than ui_ is marked "main: ".
  calls_.push_back((self == ui_.get_id() ? "ui: " : "main: ") + std::move(call));
}

JavaRef RecordingAndroidBridge::FindClass(std::string_view className) {
  std::lock_guard lock(mutex_);
  Record("FindClass " + std::string(className));
  if (className == kPlayerClass) return Make(Kind::PlayerClass);
  if (className == kToastClass) return Make(Kind::ToastClass);
  throw AndroidBridgeError("java.lang.ClassNotFoundException: " + std::string(className));
}

JavaRef RecordingAndroidBridge::GetStaticObjectField(const JavaRef& cls, std::string_view field,
                                                     std::string_view type) {
  std::lock_guard lock(mutex_);
  Record("GetStaticObjectField " + Name(cls) + "." + std::string(field));
  // A null class raises the NullPointerException error from Get; a wrong class, field or type ends
  // as NoSuchFieldError.
  if (Get(cls, "GetStaticObjectField").kind != Kind::PlayerClass ||
      field != kCurrentActivityField || type != kActivityType)
    throw AndroidBridgeError("java.lang.NoSuchFieldError: " + std::string(field));
  // An absent activity is a null reference, not an error, so callers meet the failure when they
  // use it.
  return activityPresent_ ? Make(Kind::Activity) : JavaRef{};
}

std::int32_t RecordingAndroidBridge::GetStaticIntField(const JavaRef& cls, std::string_view field) {
  std::lock_guard lock(mutex_);
  Record("GetStaticIntField " + Name(cls) + "." + std::string(field));
  if (Get(cls, "GetStaticIntField").kind == Kind::ToastClass) {
    if (field == "LENGTH_SHORT") return 0;
    if (field == "LENGTH_LONG") return 1;
  }
  throw AndroidBridgeError("java.lang.NoSuchFieldError: " + std::string(field));
}

JavaRef RecordingAndroidBridge::NewString(std::string_view utf8) {
  std::lock_guard lock(mutex_);
  Record("NewString \"" + std::string(utf8) + "\"");
  return Make(Kind::String, std::string(utf8));
}

JavaRef RecordingAndroidBridge::CallObjectMethod(const JavaRef& target, std::string_view method,
                                                 std::string_view signature,
                                                 const std::vector<JavaArg>& args) {
  std::lock_guard lock(mutex_);
  Record("CallObjectMethod " + Name(target) + "." + std::string(method));
  CheckJavaCall(signature, args, JavaKind::Object);
  return Invoke(target, method, signature, args);
}

void RecordingAndroidBridge::CallVoidMethod(const JavaRef& target, std::string_view method,
                                            std::string_view signature,
                                            const std::vector<JavaArg>& args) {
  std::lock_guard lock(mutex_);
  std::string call = "CallVoidMethod " + Name(target) + "." + std::string(method) + "(";
  // Builds entries such as CallVoidMethod window.setFlags(2, 3).
  for (std::size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + Name(args[i]);
  Record(call + ")");
  CheckJavaCall(signature, args, JavaKind::Void);
  Invoke(target, method, signature, args);
}

JavaRef RecordingAndroidBridge::CallStaticObjectMethod(const JavaRef& cls, std::string_view method,
                                                       std::string_view signature,
                                                       const std::vector<JavaArg>& args) {
  std::lock_guard lock(mutex_);
  std::string call = "CallStaticObjectMethod " + Name(cls) + "." + std::string(method) + "(";
  for (std::size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + Name(args[i]);
  Record(call + ")");
  CheckJavaCall(signature, args, JavaKind::Object);
  return Invoke(cls, method, signature, args);
}

// The methods the stand-in knows, each with its one signature.
JavaRef RecordingAndroidBridge::Invoke(const JavaRef& target, std::string_view method,
                                       std::string_view signature,
                                       const std::vector<JavaArg>& args) {
  // Looked up before any method is matched, so a null target raises the null error even for an
  // unknown method.
  Kind kind = Get(target, "method call").kind;
  // All three must match, so a known method with a different signature ends in NoSuchMethodError
  // at the bottom.
  auto is = [&](Kind on, std::string_view name, std::string_view sig) {
    return kind == on && method == name && signature == sig;
  };
  // std::get cannot fail here: callers have run CheckJavaCall, which fitted args to the signature,
  // and the matching is() has fixed what that signature is.
  auto integer = [&](std::size_t i) { return std::get<std::int32_t>(args[i]); };
  if (is(Kind::Activity, "getApplicationContext", "()Landroid/content/Context;"))
    return Make(Kind::Context);
  if (is(Kind::Activity, "getWindow", "()Landroid/view/Window;"))
    return windowPresent_ ? Make(Kind::Window) : JavaRef{};
  if (is(Kind::Window, "setFlags", "(II)V")) {
    // The second argument is a mask: bits outside it keep their value and bits inside it come from
    // the first. With flags_ at 5, setFlags(2, 3) gives (5 & ~3) | (2 & 3) = 6.
    flags_ = (flags_ & ~integer(1)) | (integer(0) & integer(1));
    return {};
  }
  if (is(Kind::Window, "clearFlags", "(I)V")) {
    // Clears just the bits given: clearFlags(4) turns 6 into 2.
    flags_ &= ~integer(0);
    return {};
  }
  if (is(Kind::Window, "getDecorView", "()Landroid/view/View;")) return Make(Kind::DecorView);
  if (is(Kind::DecorView, "setSystemUiVisibility", "(I)V")) {
    // Replaces the whole value, unlike the masked window flags.
    systemUi_ = integer(0);
    return {};
  }
  if (is(Kind::ToastClass, "makeText", kMakeText)) {
    const Object& context = Get(std::get<JavaRef>(args[0]), "makeText context");
    const Object& text = Get(std::get<JavaRef>(args[1]), "makeText text");
    // An activity is refused as the context as well; the object has to come from
    // getApplicationContext.
    if (context.kind != Kind::Context || text.kind != Kind::String)
      throw AndroidBridgeError("java.lang.ClassCastException: makeText");
    // The text is fixed here, for example "Hi (1)" for "Hi" with duration 1, but it is not listed
    // as shown until show is called.
    return Make(Kind::Toast, text.text + " (" + std::to_string(integer(2)) + ")");
  }
  if (is(Kind::Toast, "show", "()V")) {
    // Showing the same toast twice lists it twice.
    shown_.push_back(Get(target, "show").text);
    return {};
  }
  throw AndroidBridgeError("java.lang.NoSuchMethodError: " + std::string(method) +
                           std::string(signature));
}

std::string RecordingAndroidBridge::ToString(const JavaRef& object) {
  std::lock_guard lock(mutex_);
  Record("ToString " + Name(object));
  return object ? Name(object) + "@" + std::to_string(HandleOf(object)) : "null";
}

void RecordingAndroidBridge::RunOnUiThread(const JavaRef& activity,
                                           std::function<void(AndroidBridge&)> step) {
  {
    // The inner block gives up mutex_ before uiMutex_ is taken, so this method does not hold both
    // at once. Its checks run on the calling thread, so a null activity fails here and nothing is
    // queued.
    std::lock_guard lock(mutex_);
    Record("RunOnUiThread " + Name(activity));
    if (Get(activity, "runOnUiThread").kind != Kind::Activity)
      throw AndroidBridgeError("java.lang.NoSuchMethodError: runOnUiThread");
  }
  std::lock_guard lock(uiMutex_);
  // Nobody is woken: the step waits for RunUiSteps. One queued by a step that is running is picked
  // up in the same drain, because UiLoop tests the queue again afterwards.
  steps_.push_back(std::move(step));
}

void RecordingAndroidBridge::RunUiSteps() {
  std::unique_lock lock(uiMutex_);
  draining_ = true;
  uiWake_.notify_all();
  // An empty queue is not enough, since a step leaves the queue before it runs; running_ covers
  // that gap. A step must not call this method, as it would wait for its own end.
  uiIdle_.wait(lock, [this] { return steps_.empty() && !running_; });
  draining_ = false;
}

void RecordingAndroidBridge::UiLoop() {
  std::unique_lock lock(uiMutex_);
  while (true) {
    uiWake_.wait(lock, [this] { return stop_ || (draining_ && !steps_.empty()); });
    if (stop_) return;
    std::function<void(AndroidBridge&)> step = std::move(steps_.front());
    steps_.pop_front();
    running_ = true;
    // The step runs unlocked so that it can call RunOnUiThread, which takes this same
    // non-recursive mutex.
    lock.unlock();
    try {
      step(*this);
    } catch (const AndroidBridgeError& error) {
      // The error becomes a log entry and the loop goes on. Steps may throw nothing but
      // AndroidBridgeError: another exception would leave the thread function and terminate the
      // process.
      std::lock_guard state(mutex_);
      Record(std::string("uncaught ") + error.what());
    }
    // Destroys what the step captured while running_ is still set, so releases this causes are
    // logged as "ui: " and before RunUiSteps returns.
    step = nullptr;
    lock.lock();
    running_ = false;
    uiIdle_.notify_all();
  }
}

void RecordingAndroidBridge::Release(JavaHandle handle) noexcept {
  std::lock_guard lock(mutex_);
  auto it = objects_.find(handle);
  if (it == objects_.end()) return;
  // Must come before the erase, which destroys the object being named.
  Record("Release " + Name(it->second));
  objects_.erase(it);
}

}  // namespace engine
