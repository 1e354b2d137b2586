/*
 * Checks the order in which a scene starts its components. An order number belongs to a component
 * type, so the recorder is derived into types of its own, and each writes its calls to a shared
 * trace. RunPendingStarts sorts by that number, lower first, and keeps creation order among
 * equals; Awake is not sorted.
 */
#include "engine/core/execution_order.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "recorder.h"

using engine::GameObject;
using engine::Scene;
using Trace = std::vector<std::string>;

namespace {

// Three recorder types of their own, ordered late, early and not at all.
class Late : public Recorder {
  using Recorder::Recorder;
};
class Early : public Recorder {
  using Recorder::Recorder;
};
class Plain : public Recorder {
  using Recorder::Recorder;
};

// Wakes a hidden object from its Start.
class Waker : public Recorder {
 public:
  Waker(Trace* trace, GameObject* hidden) : Recorder(trace, "waker"), hidden_(hidden) {}
  void Start() override {
    Recorder::Start();
    hidden_->SetActive(true);
  }

 private:
  GameObject* hidden_;
};

class ExecutionOrderTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. Plain and Waker get no order and count as 0,
  // between -20 and 10.
  static void SetUpTestSuite() {
    engine::ExecutionOrder::Set<Early>(-20);
    engine::ExecutionOrder::Set<Late>(10);
  }
  Trace starts() const {
    Trace only;
    for (const std::string& line : trace)
      if (line.ends_with(":Start")) only.push_back(line);
    return only;
  }
  // Declared before the scene so that it is destroyed after it: the components hold a pointer to
  // this trace.
  Trace trace;
  Scene scene;
};

TEST_F(ExecutionOrderTest, LowerOrdersStartFirstAndEqualOrdersKeepCreationOrder) {
  scene.BeginBuild("t");
  scene.Create("late").AddComponent<Late>(&trace, "late");
  scene.Create("plain1").AddComponent<Plain>(&trace, "plain1");
  GameObject& both = scene.Create("both");
  both.AddComponent<Plain>(&trace, "both.plain");
  both.AddComponent<Early>(&trace, "both.early");
  scene.Create("early").AddComponent<Early>(&trace, "early");
  scene.Create("plain2").AddComponent<Plain>(&trace, "plain2");
  scene.EndBuild();
  EXPECT_EQ(trace.front(), "late:Awake") << "waking keeps creation order";
  trace.clear();
  scene.RunPendingStarts();
  // The two Early components come first in creation order, then the three Plain ones, then Late,
  // although Late was created first.
  EXPECT_EQ(starts(), (Trace{"both.early:Start", "early:Start", "plain1:Start", "both.plain:Start",
                             "plain2:Start", "late:Start"}));
}

TEST_F(ExecutionOrderTest, ObjectsWokenByAStartStartInTheSameCallInOrderOfTheirOwn) {
  scene.BeginBuild("t");
  GameObject& hidden = scene.Create("hidden");
  hidden.AddComponent<Late>(&trace, "hidden.late");
  hidden.AddComponent<Early>(&trace, "hidden.early");
  hidden.SetActive(false);
  scene.Create("waker").AddComponent<Waker>(&trace, &hidden);
  scene.Create("late").AddComponent<Late>(&trace, "late");
  scene.EndBuild();
  trace.clear();
  scene.RunPendingStarts();
  // The order holds within a batch. The hidden object wakes while waker starts, so its components
  // form the next batch, and even hidden.early with -20 comes after late with 10.
  EXPECT_EQ(starts(),
            (Trace{"waker:Start", "late:Start", "hidden.early:Start", "hidden.late:Start"}));
  trace.clear();
  scene.RunPendingStarts();
  EXPECT_TRUE(starts().empty()) << "each starts once";
}

}  // namespace
