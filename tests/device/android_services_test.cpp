/*
 * Exercises toasts and the status bar against a bridge that records calls instead of reaching
 * Android, then compares the records, the resulting window state and the log. Work handed to the
 * UI thread waits in the bridge until a test calls RunUiSteps, so calls made at once and calls
 * made later can be checked apart. The fixture installs a new bridge for each test and collects
 * log lines; the status bar tests also count the handles still live.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device/android_status_bar.h"
#include "device/android_toast.h"
#include "device/status_bar_manager.h"
#include "device/toast_handles.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_android_bridge.h"
#include "engine/platform/recording_android_bridge.h"

using engine::AndroidBridge;
using engine::AndroidBridgeError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class AndroidServices : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    listener_ = engine::Log::AddListener([this](const std::string& line) { log_.push_back(line); });
    AndroidBridge::Install(bridge_);
  }
  void TearDown() override {
    // The toast code keeps its handles between calls, so they are dropped while their bridge is
    // still installed; otherwise the next test would not see the first lookups.
    ForgetToastHandles();
    AndroidBridge::Install(nullptr);
    engine::Log::RemoveListener(listener_);
    engine::Log::SetQuiet(false);
  }
  // The calls made on one thread ("main" or "ui"), releases left out.
  std::vector<std::string> CallsOn(const std::string& thread) {
    std::vector<std::string> calls;
    // Calls are recorded in the form "main: FindClass android.widget.Toast"; the thread's name and
    // the two characters after it are cut off, six in this case.
    for (const auto& call : bridge_->Calls())
      if (call.rfind(thread + ": ", 0) == 0 && call.find(": Release ") == std::string::npos)
        calls.push_back(call.substr(thread.size() + 2));
    return calls;
  }

  std::shared_ptr<engine::RecordingAndroidBridge> bridge_ =
      std::make_shared<engine::RecordingAndroidBridge>();
  std::vector<std::string> log_;
  int listener_ = 0;
};

TEST_F(AndroidServices, TwoToastsInOneFrameShowEachItsOwnTextInOrder) {
  AndroidToast::ShowToast("first");
  AndroidToast::ShowToast("第二 😀");
  bridge_->RunUiSteps();
  // The (0) is the duration, the last argument of makeText below.
  EXPECT_THAT(bridge_->ShownToasts(), ElementsAre("first (0)", "第二 😀 (0)"));
  EXPECT_THAT(log_, ElementsAre("first", "第二 😀"));
  // The second toast adds only its string and its UI step: the classes, the empty string and the
  // context come from the first call.
  EXPECT_THAT(
      CallsOn("main"),
      ElementsAre("FindClass org.hoverbirds.engine.HoverPlayer", "FindClass android.widget.Toast",
                  "NewString \"\"", "GetStaticObjectField HoverPlayer.currentActivity",
                  "CallObjectMethod activity.getApplicationContext", "NewString \"first\"",
                  "RunOnUiThread activity", "NewString \"第二 😀\"", "RunOnUiThread activity"));
  EXPECT_THAT(CallsOn("ui"),
              ElementsAre("GetStaticIntField Toast.LENGTH_SHORT",
                          "CallStaticObjectMethod Toast.makeText(context, \"first\", 0)",
                          "CallVoidMethod toast.show()", "GetStaticIntField Toast.LENGTH_SHORT",
                          "CallStaticObjectMethod Toast.makeText(context, \"第二 😀\", 0)",
                          "CallVoidMethod toast.show()"));
}

TEST_F(AndroidServices, ToastWithoutContextLogsTheFailureAndTheNextOneRetries) {
  bridge_->SetActivityPresent(false);
  AndroidToast::ShowToast("lost");
  // The text reaches the log even though no toast can be shown, and the failure is logged, not
  // thrown.
  EXPECT_THAT(log_, ElementsAre("lost", "Toast 初始化失败，context == null"));
  bridge_->SetActivityPresent(true);
  AndroidToast::ShowToast("found");
  bridge_->RunUiSteps();
  EXPECT_THAT(bridge_->ShownToasts(), ElementsAre("found (0)"));
  EXPECT_THAT(CallsOn("main"), ElementsAre("FindClass org.hoverbirds.engine.HoverPlayer",
                                           "FindClass android.widget.Toast", "NewString \"\"",
                                           "GetStaticObjectField HoverPlayer.currentActivity",
                                           // the retry fills only what is missing
                                           "GetStaticObjectField HoverPlayer.currentActivity",
                                           "CallObjectMethod activity.getApplicationContext",
                                           "NewString \"found\"", "RunOnUiThread activity"));
}

TEST_F(AndroidServices, StatusBarFlagsAddUpAndEachStepAppliesItsOwnValue) {
  StatusBarManager::Hide();
  EXPECT_EQ(StatusBarManager::newStatusBarValue, 1024);
  StatusBarManager::Show();
  EXPECT_EQ(StatusBarManager::newStatusBarValue, 2048);
  // Both steps are queued before either runs, while the static value is already 2048, so a step
  // that read it late would apply 2048 twice.
  bridge_->RunUiSteps();
  // setFlags changes only the bits in its mask, so 1024 survives the second call: 1024 | 2048 =
  // 3072.
  EXPECT_EQ(bridge_->WindowFlags(), 1024 | 2048);
  EXPECT_THAT(CallsOn("ui"), ElementsAre("FindClass org.hoverbirds.engine.HoverPlayer",
                                         "GetStaticObjectField HoverPlayer.currentActivity",
                                         "CallObjectMethod activity.getWindow",
                                         "CallVoidMethod window.setFlags(1024, 1024)",
                                         "FindClass org.hoverbirds.engine.HoverPlayer",
                                         "GetStaticObjectField HoverPlayer.currentActivity",
                                         "CallObjectMethod activity.getWindow",
                                         "CallVoidMethod window.setFlags(2048, 2048)"));
  EXPECT_THAT(log_, ElementsAre(HasSubstr("activity@"), HasSubstr("activity@")));
  EXPECT_EQ(bridge_->LiveHandles(), 0u);
}

TEST_F(AndroidServices, StatusBarHandlesAreReleasedInOrderAfterTheirCalls) {
  StatusBarManager::Hide();
  bridge_->RunUiSteps();
  std::vector<std::string> calls = bridge_->Calls();
  // Only the calling thread's part is compared: the class handle goes once the activity is
  // fetched, the activity handle only after its step is queued.
  EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 6),
              ElementsAre("main: FindClass org.hoverbirds.engine.HoverPlayer",
                          "main: GetStaticObjectField HoverPlayer.currentActivity",
                          "main: Release HoverPlayer", "main: ToString activity",
                          "main: RunOnUiThread activity", "main: Release activity"));
}

TEST_F(AndroidServices, StatusBarErrorsReachTheCallerAfterTheHandlesAreReleased) {
  bridge_->SetActivityPresent(false);
  EXPECT_THROW(StatusBarManager::Hide(), AndroidBridgeError);
  EXPECT_THAT(log_, ElementsAre("null"));
  // Nothing stays live although the call threw: the class handle was released on the way out.
  EXPECT_EQ(bridge_->LiveHandles(), 0u);

  bridge_->SetActivityPresent(true);
  bridge_->SetWindowPresent(false);
  StatusBarManager::Show();  // the failure comes later, on the UI thread
  bridge_->RunUiSteps();
  // An error on the UI thread has no caller to reach, so the bridge records it as its last call.
  EXPECT_THAT(bridge_->Calls().back(), HasSubstr("uncaught java.lang.NullPointerException"));
  EXPECT_EQ(bridge_->WindowFlags(), 0);
  EXPECT_EQ(bridge_->LiveHandles(), 0u);
}

TEST_F(AndroidServices, VisibleOverContentShowsTheBarAndLaysTheGameOutUnderIt) {
  StatusBarManager::Hide();
  AndroidStatusBar::SetVisibleOverContent();
  bridge_->RunUiSteps();
  // Hide's step runs first and sets this bit, so the later step has to clear it.
  EXPECT_EQ(bridge_->WindowFlags() & 1024, 0);
  EXPECT_EQ(bridge_->SystemUiVisibility(), 0x100 | 0x400);
}

TEST_F(AndroidServices, OffAndroidAToastOnlyLogsAndTheStatusBarRaises) {
  AndroidBridge::Install(std::make_shared<engine::DesktopAndroidBridge>());
  AndroidToast::ShowToast("hello");
  AndroidStatusBar::SetVisibleOverContent();
  EXPECT_THAT(log_, ElementsAre("hello"));
  EXPECT_THROW(StatusBarManager::Hide(), AndroidBridgeError);
  // The value stands at 1024 even though the call raised.
  EXPECT_EQ(StatusBarManager::newStatusBarValue, 1024);
  EXPECT_EQ(log_.size(), 2u);  // the activity's text form, then the error reached us
}

}  // namespace
