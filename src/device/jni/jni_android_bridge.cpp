/*
 * Carries out the engine's Android bridge calls through JNI. A typical call gets this thread's
 * env, opens a LocalFrame, looks up the Java member, calls it, checks for an exception and returns
 * the result as a global reference. Create finds the classes and method ids once, before the
 * bridge is handed out. A UI-thread step travels as a pointer inside a Java NativeStep, whose
 * native method leads back to RunStep.
 */
#include "device/jni/jni_android_bridge.h"

#include "device/utf16.h"
#include "engine/platform/java_signature.h"

using engine::AndroidBridgeError;
using engine::JavaArg;
using engine::JavaKind;
using engine::JavaRef;

namespace {

// Pops every local reference made inside a bridge call, on the way out or on an error.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env) : env_(env) {
    if (env_->PushLocalFrame(16) != 0) throw AndroidBridgeError("out of Java local references");
  }
  // Passing null keeps no local reference alive, so a result must be made global before the frame
  // closes.
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

// Detaches a thread that the bridge attached, when the thread ends.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
// Its vm stays null on threads that were already attached, so those are not detached here.
thread_local Attachment attachment;

// Android's jni.h takes a JNIEnv** here, the desktop JDK's a void**.
jint Attach(JavaVM* vm, JNIEnv** env) {
#if defined(__ANDROID__)
  return vm->AttachCurrentThread(env, nullptr);
#else
  return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

std::string Text(std::string_view view) { return std::string(view); }

// A UI-thread step on its way through Java, with the bridge that queued it.
struct PendingStep {
  // Weak, so a queued step does not keep the bridge alive; if the bridge has gone, the step is
  // dropped.
  std::weak_ptr<engine::AndroidBridge> bridge;
  std::function<void(engine::AndroidBridge&)> step;
};

// NativeStep.runStep: runs a step once and frees it; a bridge error goes on as a Java one.
void JNICALL RunStep(JNIEnv* env, jclass, jlong pointer) {
  // Ownership is taken first, so the step is freed even when it throws or is not run.
  std::unique_ptr<PendingStep> pending(reinterpret_cast<PendingStep*>(pointer));
  try {
    if (auto bridge = pending->bridge.lock()) pending->step(*bridge);
  } catch (const std::exception& error) {
    // A C++ exception must not unwind into Java frames. If even this class is not found, the
    // lookup's own exception stays pending instead.
    jclass failure = env->FindClass("java/lang/RuntimeException");
    if (failure) env->ThrowNew(failure, error.what());
  }
}

}  // namespace

std::shared_ptr<JniAndroidBridge> JniAndroidBridge::Create(JavaVM* vm) {
  // The constructor is private, which rules out make_shared. The shared owner must exist before
  // RunOnUiThread asks for weak_from_this.
  std::shared_ptr<JniAndroidBridge> bridge(new JniAndroidBridge(vm));
  JNIEnv* env = bridge->Env();
  LocalFrame frame(env);
  bridge->Setup(env);
  return bridge;
}

void JniAndroidBridge::Setup(JNIEnv* env) {
  jclass object = env->FindClass("java/lang/Object");
  jclass classLoader = env->FindClass("java/lang/ClassLoader");
  jclass javaClass = env->FindClass("java/lang/Class");
  jclass step = env->FindClass("org/hoverbirds/engine/NativeStep");
  if (!object || !classLoader || !javaClass || !step) {
    // toString_ is not set yet, so Check could not give the exception's text; a fixed message is
    // used instead.
    env->ExceptionClear();
    throw AndroidBridgeError("the bridge's Java classes are missing");
  }
  toString_ = env->GetMethodID(object, "toString", "()Ljava/lang/String;");
  loadClass_ = env->GetMethodID(classLoader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jmethodID getLoader = env->GetMethodID(javaClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  stepInit_ = env->GetMethodID(step, "<init>", "(J)V");
  stepTake_ = env->GetMethodID(step, "take", "()J");
  Check(env);
  // Binds runStep(long) to RunStep by table, so the library need not export a function under a JNI
  // name.
  static const JNINativeMethod kNatives[] = {
      {const_cast<char*>("runStep"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(RunStep)}};
  if (env->RegisterNatives(step, kNatives, 1) != 0) {
    Check(env);
    throw AndroidBridgeError("cannot register the bridge's native step");
  }
  // On a thread attached from native code, JNI's own FindClass sees only system classes. The app's
  // loader is kept so that later lookups work on any thread.
  jobject loader = env->CallObjectMethod(step, getLoader);
  Check(env);
  if (!loader) throw AndroidBridgeError("the bridge's Java half has no class loader");
  // The local references end with Create's frame, so both objects need global ones. Method ids are
  // not references and are stored as they are.
  stepClass_ = static_cast<jclass>(env->NewGlobalRef(step));
  loader_ = env->NewGlobalRef(loader);
}

JNIEnv* JniAndroidBridge::Env() const {
  JNIEnv* env = nullptr;
  jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  // Only a detached thread is attached; another failure, such as an unsupported JNI version, is an
  // error.
  if (state != JNI_EDETACHED || Attach(vm_, &env) != JNI_OK)
    throw AndroidBridgeError("cannot attach this thread to Java");
  attachment.vm = vm_;
  return env;
}

void JniAndroidBridge::Check(JNIEnv* env) const {
  if (!env->ExceptionCheck()) return;
  jthrowable error = env->ExceptionOccurred();
  // Must come before the toString call: JNI allows hardly any calls while an exception is pending.
  env->ExceptionClear();
  std::string text = "a Java exception";
  auto described =
      static_cast<jstring>(toString_ ? env->CallObjectMethod(error, toString_) : nullptr);
  // toString may itself throw or return null; the general text then stands.
  if (env->ExceptionCheck())
    env->ExceptionClear();
  else if (described)
    text = ReadString(env, described);
  throw AndroidBridgeError(text);
}

jobject JniAndroidBridge::Object(const JavaRef& ref) const {
  return reinterpret_cast<jobject>(HandleOf(ref));
}

// JNI does not test its receiver, and a null one can bring the process down; this raises a
// catchable error in the style of Java's.
jobject JniAndroidBridge::NonNull(const JavaRef& ref, const char* call) const {
  jobject object = Object(ref);
  if (!object) throw AndroidBridgeError(std::string("java.lang.NullPointerException: ") + call);
  return object;
}

// Lifts a local reference out of the caller's LocalFrame before that pops. Java null becomes an
// empty JavaRef.
JavaRef JniAndroidBridge::Global(JNIEnv* env, jobject local) {
  return local ? Adopt(reinterpret_cast<engine::JavaHandle>(env->NewGlobalRef(local))) : JavaRef{};
}

// Goes through UTF-16 because JNI's NewStringUTF expects a modified UTF-8 that differs beyond
// U+FFFF; such a character becomes two jchars here. The result is a local reference, so callers
// need an open frame.
jstring JniAndroidBridge::MakeString(JNIEnv* env, std::string_view utf8) const {
  std::u16string units = Utf8ToUtf16(utf8);
  jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
  Check(env);
  return text;
}

std::string JniAndroidBridge::ReadString(JNIEnv* env, jstring text) const {
  // The length counts UTF-16 units, not characters, which is also what the region copy expects.
  std::u16string units(std::size_t(env->GetStringLength(text)), u'\0');
  env->GetStringRegion(text, 0, jsize(units.size()), reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

// Keeps the order of the arguments. A jvalue is a union without a tag, and Java reads the member
// that the signature names, so each argument's kind must match it.
std::vector<jvalue> JniAndroidBridge::Values(const std::vector<JavaArg>& args) const {
  std::vector<jvalue> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const auto* ref = std::get_if<JavaRef>(&args[i]))
      values[i].l = Object(*ref);
    else
      values[i].i = std::get<std::int32_t>(args[i]);
  }
  return values;
}

JavaRef JniAndroidBridge::FindClass(std::string_view className) {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  // loadClass takes names with dots, such as "android.widget.Toast", not the slashes of JNI's
  // FindClass.
  jobject found = env->CallObjectMethod(loader_, loadClass_, MakeString(env, className));
  Check(env);
  return Global(env, found);
}

JavaRef JniAndroidBridge::GetStaticObjectField(const JavaRef& cls, std::string_view field,
                                               std::string_view type) {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  auto owner = static_cast<jclass>(NonNull(cls, "GetStaticObjectField"));
  // A string_view need not end in NUL, so Text makes copies, which live until the call returns.
  jfieldID id = env->GetStaticFieldID(owner, Text(field).c_str(), Text(type).c_str());
  // Raises for an unknown field, so a null id does not reach the read below.
  Check(env);
  jobject value = env->GetStaticObjectField(owner, id);
  Check(env);
  return Global(env, value);
}

std::int32_t JniAndroidBridge::GetStaticIntField(const JavaRef& cls, std::string_view field) {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  auto owner = static_cast<jclass>(NonNull(cls, "GetStaticIntField"));
  jfieldID id = env->GetStaticFieldID(owner, Text(field).c_str(), "I");
  Check(env);
  jint value = env->GetStaticIntField(owner, id);
  Check(env);
  return value;
}

JavaRef JniAndroidBridge::NewString(std::string_view utf8) {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  return Global(env, MakeString(env, utf8));
}

// Looks in the object's runtime class, so inherited methods and those of a subclass are both
// found.
jmethodID JniAndroidBridge::MethodOf(JNIEnv* env, jobject self, std::string_view method,
                                     std::string_view signature) const {
  jmethodID id =
      env->GetMethodID(env->GetObjectClass(self), Text(method).c_str(), Text(signature).c_str());
  Check(env);
  return id;
}

JavaRef JniAndroidBridge::CallObjectMethod(const JavaRef& target, std::string_view method,
                                           std::string_view signature,
                                           const std::vector<JavaArg>& args) {
  // JNI does not compare the arguments with the signature, so this comes before any Java call.
  CheckJavaCall(signature, args, JavaKind::Object);
  JNIEnv* env = Env();
  LocalFrame frame(env);
  jobject self = NonNull(target, "CallObjectMethod");
  jmethodID id = MethodOf(env, self, method, signature);
  // The temporary vector from Values lasts to the end of this statement, and so through the call.
  jobject result = env->CallObjectMethodA(self, id, Values(args).data());
  Check(env);
  return Global(env, result);
}

void JniAndroidBridge::CallVoidMethod(const JavaRef& target, std::string_view method,
                                      std::string_view signature,
                                      const std::vector<JavaArg>& args) {
  CheckJavaCall(signature, args, JavaKind::Void);
  JNIEnv* env = Env();
  LocalFrame frame(env);
  jobject self = NonNull(target, "CallVoidMethod");
  jmethodID id = MethodOf(env, self, method, signature);
  env->CallVoidMethodA(self, id, Values(args).data());
  Check(env);
}

JavaRef JniAndroidBridge::CallStaticObjectMethod(const JavaRef& cls, std::string_view method,
                                                 std::string_view signature,
                                                 const std::vector<JavaArg>& args) {
  CheckJavaCall(signature, args, JavaKind::Object);
  JNIEnv* env = Env();
  LocalFrame frame(env);
  auto owner = static_cast<jclass>(NonNull(cls, "CallStaticObjectMethod"));
  jmethodID id = env->GetStaticMethodID(owner, Text(method).c_str(), Text(signature).c_str());
  Check(env);
  jobject result = env->CallStaticObjectMethodA(owner, id, Values(args).data());
  Check(env);
  return Global(env, result);
}

std::string JniAndroidBridge::ToString(const JavaRef& object) {
  // An empty reference and a toString() that returns null both read "null".
  if (!object) return "null";
  JNIEnv* env = Env();
  LocalFrame frame(env);
  auto text = static_cast<jstring>(env->CallObjectMethod(Object(object), toString_));
  Check(env);
  return text ? ReadString(env, text) : "null";
}

// Wraps the step in a NativeStep and hands that to the activity. On the UI thread itself Android
// runs it at once, inside this call; from another thread it is queued and this returns without
// waiting.
void JniAndroidBridge::RunOnUiThread(const JavaRef& activity,
                                     std::function<void(engine::AndroidBridge&)> step) {
  JNIEnv* env = Env();
  LocalFrame frame(env);
  jobject self = NonNull(activity, "runOnUiThread");
  jmethodID id =
      env->GetMethodID(env->GetObjectClass(self), "runOnUiThread", "(Ljava/lang/Runnable;)V");
  Check(env);
  // Until the release below, this pointer frees the step if making the Java object fails.
  auto owned = std::make_unique<PendingStep>(PendingStep{weak_from_this(), std::move(step)});
  jobject runnable = env->NewObject(stepClass_, stepInit_, reinterpret_cast<jlong>(owned.get()));
  Check(env);
  owned.release();  // the Java step owns it now, until it runs or is taken back
  env->CallVoidMethod(self, id, runnable);
  // Java did not accept the step or it threw. The exception is set aside so that take can be
  // called, the pointer it returns is deleted (0 deletes nothing), and the exception is thrown
  // again for Check to convert.
  if (env->ExceptionCheck()) {
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    delete reinterpret_cast<PendingStep*>(env->CallLongMethod(runnable, stepTake_));
    env->Throw(error);
    Check(env);
  }
}

// Env can throw, and an exception leaving a noexcept function would end the program, hence the
// catch. The handle is global, so the releasing thread need not be the one that made it.
void JniAndroidBridge::Release(engine::JavaHandle handle) noexcept {
  try {
    Env()->DeleteGlobalRef(reinterpret_cast<jobject>(handle));
  } catch (const AndroidBridgeError&) {
    // A thread that cannot reach Java any more has nothing left to release.
  }
}
