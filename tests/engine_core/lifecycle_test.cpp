/*
 * Checks how a scene wakes, starts, disables and destroys its components, and how lookups and
 * transforms follow the hierarchy. Most tests build a scene between BeginBuild and EndBuild, clear
 * the trace, do one thing and compare the calls the recorders wrote. Awake and OnEnable come at
 * EndBuild, or at once in a live scene; Start waits for RunPendingStarts, and destruction for
 * FlushDestroyed. The later tests cover remembered component lookups, frame steps, scene loads and
 * pose arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "recorder.h"

using engine::GameObject;
using engine::Scene;
using Trace = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  Trace trace;  // outlives the scene, which writes to it as it ends
  Scene scene;

  // The recorder carries the object's name, so a trace line such as "a:Awake" tells which object
  // was called.
  GameObject& Make(const std::string& name, engine::Transform* parent = nullptr) {
    GameObject& o = scene.Create(name, parent);
    o.AddComponent<Recorder>(&trace, name);
    return o;
  }
};

TEST_F(LifecycleTest, BuiltObjectsWakeInCreationOrderAndStartOnce) {
  scene.BeginBuild("t");
  GameObject& a = Make("a");
  Make("b", &a.transform());
  GameObject& hidden = Make("hidden");
  hidden.SetActive(false);
  EXPECT_TRUE(trace.empty()) << "nothing wakes while the scene is built";
  scene.EndBuild();
  EXPECT_EQ(trace, (Trace{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  trace.clear();
  scene.RunPendingStarts();
  // The second call must add nothing, as a component starts once.
  scene.RunPendingStarts();
  EXPECT_EQ(trace, (Trace{"a:Start", "b:Start"}));
}

TEST_F(LifecycleTest, ActivityChangesReachTheWholeSubtreeOnce) {
  scene.BeginBuild("t");
  GameObject& root = Make("root");
  GameObject& child = Make("child", &root.transform());
  GameObject& off = Make("off", &root.transform());
  off.SetActive(false);
  scene.EndBuild();
  trace.clear();

  // off was switched off by itself before, so the change of its parent brings it no call, neither
  // here nor when root comes back.
  root.SetActive(false);
  EXPECT_EQ(trace, (Trace{"root:OnDisable", "child:OnDisable"}));
  // The child's own switch stays on; it is inactive just through its parent, which is why it
  // returns with root.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  trace.clear();
  root.SetActive(true);
  EXPECT_EQ(trace, (Trace{"root:OnEnable", "child:OnEnable"})) << "no second Awake";
  trace.clear();
  off.SetActive(true);
  EXPECT_EQ(trace, (Trace{"off:Awake", "off:OnEnable"})) << "first activation wakes";
}

TEST_F(LifecycleTest, ComponentsAddedToALiveSceneWakeAtOnce) {
  scene.BeginBuild("t");
  scene.EndBuild();
  // The scene is live after EndBuild, so AddComponent inside Make wakes the recorder before Make
  // returns.
  GameObject& late = Make("late");
  EXPECT_EQ(trace, (Trace{"late:Awake", "late:OnEnable"}));
  trace.clear();
  late.GetComponent<Recorder>()->SetEnabled(false);
  late.GetComponent<Recorder>()->SetEnabled(true);
  EXPECT_EQ(trace, (Trace{"late:OnDisable", "late:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyEndsAtFlushWithDescendants) {
  scene.BeginBuild("t");
  GameObject& parent = Make("p");
  Make("c", &parent.transform());
  Make("keep");
  scene.EndBuild();
  trace.clear();
  // Marks the object and its descendants. They stay in objects() until the flush, but Find passes
  // over them from now on.
  scene.Destroy(parent);
  EXPECT_TRUE(trace.empty()) << "destruction waits for the end of the frame";
  EXPECT_EQ(scene.objects().size(), 3u);
  EXPECT_EQ(scene.Find("c"), nullptr) << "a doomed object is no longer found";
  scene.FlushDestroyed();
  // An object gets both of its calls before its child gets any.
  EXPECT_EQ(trace, (Trace{"p:OnDisable", "p:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
  EXPECT_EQ(scene.objects().size(), 1u);
}

TEST_F(LifecycleTest, TemplatesNeverWakeAndClonesWakeWhenMade) {
  scene.BeginBuild("t");
  GameObject& holder = scene.Create("holder");
  GameObject& prefab = scene.CreateTemplate("pair");
  prefab.AddComponent<Recorder>(&trace, "tmpl");
  // A child made under a template belongs to the template and stays asleep with it.
  GameObject& part = scene.Create("part", &prefab.transform());
  part.transform().SetLocalPosition({1, 2, 0});
  scene.EndBuild();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(scene.FindIncludingInactive("pair"), nullptr) << "templates are not scene objects";

  GameObject& copy = scene.Instantiate(prefab, &holder.transform());
  // The clone's recorder copies the trace pointer and the name, so the lines say "tmpl" although
  // the clone is what woke.
  EXPECT_EQ(trace, (Trace{"tmpl:Awake", "tmpl:OnEnable"}));
  ASSERT_EQ(copy.transform().childCount(), 1);
  // The holder and the copy sit at the origin, so the part's world position equals its copied
  // local one.
  EXPECT_EQ(copy.transform().GetChild(0)->position(), (engine::Vector3{1, 2, 0}));
  EXPECT_NE(copy.GetComponent<Recorder>(), prefab.GetComponent<Recorder>());
}

TEST_F(LifecycleTest, LookupsFollowHierarchyOrderAndActivity) {
  scene.BeginBuild("t");
  GameObject& root = scene.Create("root");
  GameObject& first = Make("first", &root.transform());
  Make("deep", &first.transform());
  GameObject& second = Make("second", &root.transform());
  scene.EndBuild();
  auto all = root.GetComponentsInChildren<Recorder>();
  ASSERT_EQ(all.size(), 3u);
  // The walk is depth first: first, deep, second. Going level by level would put deep last.
  EXPECT_EQ(&all[2]->gameObject(), &second);
  // This hides deep as well, which leaves second as the first active match; passing true counts
  // the inactive ones too.
  first.SetActive(false);
  EXPECT_EQ(&root.GetComponentInChildren<Recorder>()->gameObject(), &second);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 3u);
  EXPECT_EQ(scene.Find("deep"), nullptr);
  EXPECT_NE(scene.FindIncludingInactive("deep"), nullptr);
}

TEST_F(LifecycleTest, ReparentingCarriesActivityAndAStartWaitsForIt) {
  scene.BeginBuild("t");
  GameObject& off = Make("off");
  off.SetActive(false);
  GameObject& mover = Make("mover");
  GameObject& child = Make("child", &mover.transform());
  scene.EndBuild();
  trace.clear();
  // Moving under an inactive parent changes the activity without OnDisable, and moving back brings
  // no OnEnable: the trace, cleared just above, gets the two Start lines and nothing else.
  mover.transform().SetParent(&off.transform());
  EXPECT_FALSE(mover.activeInHierarchy());
  EXPECT_FALSE(child.activeInHierarchy());
  scene.RunPendingStarts();
  EXPECT_TRUE(trace.empty()) << "nothing starts under an inactive parent";
  mover.transform().SetParent(nullptr);
  EXPECT_TRUE(child.activeInHierarchy());
  scene.RunPendingStarts();
  EXPECT_EQ(trace, (Trace{"mover:Start", "child:Start"}));
  off.SetActive(true);
  // Activity follows the present parent: child now goes off with its new parent, while mover, its
  // former one, stays active.
  child.transform().SetParent(&off.transform());
  off.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(mover.activeInHierarchy());
}

namespace {
struct Base : engine::Component {};
struct Derived : Base {};
struct Other : engine::Component {};
struct Unused1 : engine::Component {};
struct Unused2 : engine::Component {};
struct Unused3 : engine::Component {};
}  // namespace

// More kinds asked for than an object remembers, asked again after a component is added.
TEST_F(LifecycleTest, GetComponentAnswersFollowAddedComponents) {
  scene.BeginBuild("t");
  GameObject& o = Make("o");
  scene.EndBuild();
  // Asks for all seven kinds in a fixed order. The answers become plain addresses, so that
  // different component types fit in one list.
  auto ask = [&] {
    return std::vector<const void*>{o.GetComponent<Base>(),    o.GetComponent<Derived>(),
                                    o.GetComponent<Other>(),   o.GetComponent<Unused1>(),
                                    o.GetComponent<Unused2>(), o.GetComponent<Unused3>(),
                                    o.GetComponent<Recorder>()};
  };
  const void* recorder = o.GetComponent<Recorder>();
  ASSERT_NE(recorder, nullptr);
  // The second round repeats the questions, so that remembered answers, null ones included, are
  // checked against the first.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ask(), (std::vector<const void*>{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               recorder}));
  }
  // Other, Derived and Base were all answered with null above; adding components must replace
  // those remembered answers.
  Other& other = o.AddComponent<Other>();
  Derived& derived = o.AddComponent<Derived>();
  o.AddComponent<Base>();  // after the Derived: the first Base is the Derived
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ask(), (std::vector<const void*>{static_cast<Base*>(&derived), &derived, &other,
                                               nullptr, nullptr, nullptr, recorder}));
  }
}

namespace {
struct Counting : engine::Component {
  void Update() override { ++updates; }
  int updates = 0;
};
// Declares no Update itself, so the step has to be found through its base class.
struct InheritsUpdate : Counting {};
struct Clones : engine::Cloneable<Clones> {
  void LateUpdate() override { ++lateUpdates; }
  int lateUpdates = 0;
};
}  // namespace

// Only the frame steps a class overrides are called, an override inherited or cloned included.
TEST_F(LifecycleTest, FrameStepsReachTheClassesThatOverrideThem) {
  scene.BeginBuild("t");
  GameObject& o = scene.Create("o");
  auto& inherits = o.AddComponent<InheritsUpdate>();
  GameObject& prefab = scene.CreateTemplate("prefab");
  prefab.AddComponent<Clones>();
  // The clone is made before EndBuild, so it wakes with the rest of the scene; the
  // RunPendingStarts below comes before the steps, as in a frame.
  GameObject& copy = scene.Instantiate(prefab);
  scene.EndBuild();
  scene.RunPendingStarts();
  // Each step is walked once, so a count of 1 means that the component was visited exactly once,
  // and in its own step.
  for (auto step : {engine::Component::kUpdate, engine::Component::kLateUpdate}) {
    scene.ForEachLiveComponent(step, [step](engine::Component& c) {
      step == engine::Component::kUpdate ? c.Update() : c.LateUpdate();
    });
  }
  EXPECT_EQ(inherits.updates, 1);
  EXPECT_EQ(copy.GetComponent<Clones>()->lateUpdates, 1);
  EXPECT_FALSE(inherits.takes(engine::Component::kLateUpdate));
  EXPECT_FALSE(copy.GetComponent<Clones>()->takes(engine::Component::kUpdate));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASceneLoad) {
  scene.BeginBuild("one");
  GameObject& keep = Make("keep");
  Make("gone");
  scene.DontDestroyOnLoad(keep);
  scene.EndBuild();
  trace.clear();
  // Starting the next build ends the old scene's objects without a FlushDestroyed call. The
  // persistent object gets no call at all, not even OnDisable.
  scene.BeginBuild("two");
  scene.EndBuild();
  EXPECT_EQ(trace, (Trace{"gone:OnDisable", "gone:OnDestroy"}));
  ASSERT_EQ(scene.objects().size(), 1u);
  EXPECT_EQ(scene.objects()[0]->name, "keep");
}

TEST(TransformTest, WorldAndLocalPosesCompose) {
  Scene scene;
  scene.BeginBuild("t");
  GameObject& parent = scene.Create("parent");
  GameObject& child = scene.Create("child", &parent.transform());
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  child.transform().SetLocalPosition({1, 0, 0});
  scene.EndBuild();
  // Scale comes first, then rotation, then the offset: (1, 0) becomes (2, 0), a turn of 90 degrees
  // makes it (0, 2), and the parent's place gives (10, 2).
  engine::Vector3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // The way back: the world origin lies at (-10, 0) from the parent, which turned by -90 degrees
  // is (0, 10) and divided by the scale of 2 is (0, 5).
  child.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().localPosition().y, 5, 1e-5);
  // The local angle is the world angle less the parent's: 45 - 90 = -45.
  child.transform().SetRotation(45);
  EXPECT_NEAR(child.transform().localRotation(), -45, 1e-5);
  // Leaving the parent keeps the world pose and recomputes the local one, so the position stays at
  // the origin and the angle at 45.
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 0, 1e-4);
  EXPECT_NEAR(child.transform().rotation(), 45, 1e-4);
}
