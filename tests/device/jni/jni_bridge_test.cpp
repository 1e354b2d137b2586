#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "device/android_toast.h"
#include "device/jni/jni_android_bridge.h"
#include "device/status_bar_manager.h"
#include "device/toast_handles.h"
#include "device/utf16.h"
#include "engine/core/log.h"

#if defined(__SANITIZE_ADDRESS__)
// The JVM keeps its own allocations to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\n";
}
#endif

using engine::AndroidBridge;
using engine::AndroidBridgeError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// One JVM for the process (JNI allows no second one), on the stand-in classes and the
// bridge's Java half, compiled at the first use. Null when that cannot be done.
JavaVM* Vm() {
  // The static's initializer runs once, and a null result is kept too: after a failed compile
  // later tests skip at once instead of trying again.
  static JavaVM* vm = []() -> JavaVM* {
    // One folder per process: ctest runs each test in a process of its own, side by side.
    std::string classes =
        std::string(HB_TEST_WORK_DIR) + "/device-jni-classes-" + std::to_string(getpid());
    // The exit handler is a plain function pointer and so cannot capture; it reads this static
    // instead. As the string is built before the handler is registered, it is destroyed after the
    // handler has run.
    static const std::string folder = classes;
    std::atexit([] { std::filesystem::remove_all(folder); });
    std::string javac = std::string(HB_JAVAC).empty() ? "javac" : HB_JAVAC;
    std::string compile = javac + " -encoding UTF-8 -d " + classes + " $(find " +
                          HB_STANDIN_JAVA_DIR + " " + HB_BRIDGE_JAVA_DIR + " -name '*.java')";
    if (std::system(compile.c_str()) != 0) return nullptr;
    std::string classPath = "-Djava.class.path=" + classes;
    // The options point into classPath, which must stay alive and unchanged until JNI_CreateJavaVM
    // returns. The 3 in args has to match the number of entries.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr}};
    JavaVMInitArgs args{JNI_VERSION_1_8, 3, options, JNI_FALSE};
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    // Creating the JVM also attaches the calling thread, which is why SetUp can get its JNIEnv
    // with GetEnv alone.
    if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    return created;
  }();
  return vm;
}

class JniBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Vm()) GTEST_SKIP() << "no JDK here: javac or the JVM could not be started";
    Vm()->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_8);
    env_->PushLocalFrame(64);  // the test's own references, dropped in TearDown
    bridge_ = JniAndroidBridge::Create(Vm());
    AndroidBridge::Install(bridge_);
    SetCurrentActivity(true);
    engine::Log::SetQuiet(true);
    listener_ = engine::Log::AddListener([this](const std::string& line) { log_.push_back(line); });
    // Drops whatever the setup itself recorded, so that a test's first TakeCalls holds just its
    // own calls.
    TakeCalls();
  }
  void TearDown() override {
    // TearDown runs even when SetUp has skipped; a null bridge_ then means there is nothing to
    // undo and no env_ to use.
    if (!bridge_) return;
    ForgetToastHandles();
    AndroidBridge::Install(nullptr);
    engine::Log::RemoveListener(listener_);
    engine::Log::SetQuiet(false);
    env_->PopLocalFrame(nullptr);
  }
  // Fails the test on a pending Java exception, and clears it.
  void Checked() {
    if (!env_->ExceptionCheck()) return;
    // ExceptionDescribe prints the stack trace and clears the exception as a side effect, so the
    // JNI calls that follow are allowed again.
    env_->ExceptionDescribe();
    ADD_FAILURE() << "a Java exception in the test's own calls";
  }

  jclass Class(const char* name) {
    // JNI wants slashes in the class name here, while the bridge's own FindClass is given dots.
    jclass found = env_->FindClass(name);
    Checked();
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // A fresh stand-in activity in the player class, or none.
  void SetCurrentActivity(bool present) {
    jclass player = Class("org/hoverbirds/engine/HoverPlayer");
    jclass activityClass = Class("android/app/Activity");
    jobject activity =
        present ? env_->NewObject(activityClass, env_->GetMethodID(activityClass, "<init>", "()V"))
                : nullptr;
    Checked();
    env_->SetStaticObjectField(
        player, env_->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;"),
        activity);
    Checked();
  }
  jobject CurrentActivity() {
    jclass player = Class("org/hoverbirds/engine/HoverPlayer");
    jobject activity = env_->GetStaticObjectField(
        player, env_->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;"));
    Checked();
    return activity;
  }
  std::vector<std::string> TakeCalls() {
    jclass calls = Class("standin/Calls");
    auto text = static_cast<jstring>(env_->CallStaticObjectMethod(
        calls, env_->GetStaticMethodID(calls, "take", "()Ljava/lang/String;")));
    Checked();
    // The text is copied as UTF-16 units and converted by Utf16ToUtf8, because JNI's own UTF
    // functions give modified UTF-8, where 😀 becomes two encoded surrogates and would not match
    // the literals.
    std::u16string units(std::size_t(env_->GetStringLength(text)), u'\0');
    env_->GetStringRegion(text, 0, jsize(units.size()), reinterpret_cast<jchar*>(units.data()));
    std::vector<std::string> lines;
    std::istringstream in(Utf16ToUtf8(units));
    // An empty text gives no lines at all, which lets ElementsAre() stand for "no calls".
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    env_->DeleteLocalRef(text);
    return lines;
  }
  void RunUiSteps() {
    jclass activity = Class("android/app/Activity");
    env_->CallStaticVoidMethod(activity, env_->GetStaticMethodID(activity, "runUiSteps", "()V"));
    Checked();
  }
  // Calls getWindow itself, so a test should take the recorded calls before asking for the flags.
  int WindowFlags() {
    jobject activity = CurrentActivity();
    jobject window = env_->CallObjectMethod(
        activity,
        env_->GetMethodID(env_->GetObjectClass(activity), "getWindow", "()Landroid/view/Window;"));
    Checked();
    int flags = env_->CallIntMethod(
        window, env_->GetMethodID(env_->GetObjectClass(window), "flags", "()I"));
    Checked();
    return flags;
  }

  JNIEnv* env_ = nullptr;
  std::shared_ptr<JniAndroidBridge> bridge_;
  std::vector<std::string> log_;
  int listener_ = 0;
};

TEST_F(JniBridge, ToastsAndWindowFlagsReachJavaInOrder) {
  AndroidToast::ShowToast("first");
  AndroidToast::ShowToast("第二 😀");
  StatusBarManager::Hide();
  StatusBarManager::Show();
  // Four actions give five entries: the first toast also fetches the application context, and the
  // second uses it again. No "ui:" line shows yet, as the steps are merely posted.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("main: getApplicationContext", "main: runOnUiThread",
                          "main: runOnUiThread", "main: runOnUiThread", "main: runOnUiThread"));
  RunUiSteps();
  EXPECT_THAT(
      TakeCalls(),
      ElementsAre("ui: makeText application context first 0", "ui: show first 0",
                  "ui: makeText application context 第二 😀 0", "ui: show 第二 😀 0", "ui: getWindow",
                  "ui: setFlags 1024 1024", "ui: getWindow", "ui: setFlags 2048 2048"));
  // The second setFlags has 2048 as its mask too, so it leaves the 1024 of the first in place:
  // 1024 | 2048 = 3072.
  EXPECT_EQ(WindowFlags(), 1024 | 2048);
  EXPECT_THAT(log_, ElementsAre("first", "第二 😀", "stand-in activity", "stand-in activity"));
}

TEST_F(JniBridge, JavaFailuresBecomeBridgeErrors) {
  try {
    bridge_->FindClass("no.such.Thing");
    ADD_FAILURE() << "no error";
  } catch (const AndroidBridgeError& error) {
    EXPECT_THAT(error.what(), HasSubstr("ClassNotFoundException"));
  }
  engine::JavaRef activity = bridge_->CurrentActivity();
  EXPECT_THROW(bridge_->CallObjectMethod(activity, "noSuchMethod", "()Ljava/lang/Object;", {}),
               AndroidBridgeError);
  // getWindow exists but returns a Window. JNI looks a method up by name and signature together,
  // so asking for "()V" finds none.
  EXPECT_THROW(bridge_->CallVoidMethod(activity, "getWindow", "()V", {}), AndroidBridgeError);
  // The bridge has to clear the Java exception when it throws its own error; one left pending
  // would upset the next JNI call.
  EXPECT_FALSE(env_->ExceptionCheck());

  SetCurrentActivity(false);
  // With no activity the error comes straight from Hide, before anything is posted, hence the
  // empty record below.
  EXPECT_THROW(StatusBarManager::Hide(), AndroidBridgeError);
  EXPECT_THAT(TakeCalls(), ElementsAre());
}

TEST_F(JniBridge, AnErrorInAUiStepGoesOnAsAJavaException) {
  jobject activity = CurrentActivity();
  env_->CallVoidMethod(activity,
                       env_->GetMethodID(env_->GetObjectClass(activity), "loseWindow", "()V"));
  Checked();
  // Hide just posts its step and returns normally. The failure comes when RunUiSteps runs the
  // step: it must leave native code as a Java exception, since a C++ exception may not unwind
  // through Java frames.
  StatusBarManager::Hide();
  RunUiSteps();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("main: runOnUiThread", "ui: getWindow",
                          "ui: uncaught java.lang.NullPointerException: CallVoidMethod"));
}

TEST_F(JniBridge, TextSurvivesTheTripAndOtherThreadsAttach) {
  EXPECT_EQ(bridge_->ToString(bridge_->NewString("aé中😀")), "aé中😀");
  std::string seen;
  // A new native thread has no JNIEnv until it is attached to the JVM. The join comes before seen
  // is read, so the two threads never touch it at once.
  std::thread([&] { seen = bridge_->ToString(bridge_->NewString("from a native thread")); }).join();
  EXPECT_EQ(seen, "from a native thread");
  EXPECT_EQ(bridge_->ToString({}), "null");
}

}  // namespace
