/*
 * Checks the scene's frame loop and node placement: the order of component hooks, when a destroyed
 * node really goes, how fixed steps follow the clock, and how anchors, scale and rotation combine.
 * The tests advance the scene through the driver and read the results from components or nodes.
 */
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

// Writes each hook's name into a list owned by the test, which outlives the component and so can
// still be read after destruction. onUpdate lets a test act from the middle of a frame.
struct HookRecorder : Component {
    explicit HookRecorder(std::vector<std::string>& record) : calls(record) {}
    void OnCreate() override { calls.emplace_back("create"); }
    void OnEnable() override { calls.emplace_back("enable"); }
    void Start() override { calls.emplace_back("start"); }
    void Update() override {
        calls.emplace_back("update");
        onUpdate();
    }
    void LateUpdate() override { calls.emplace_back("late"); }
    void OnDisable() override { calls.emplace_back("disable"); }
    void OnDestroy() override { calls.emplace_back("destroy"); }

    std::vector<std::string>& calls;
    Action onUpdate;
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    std::vector<std::string> calls;
    const Weak<Node> parent = &Scene::Get().Root().AddChild("parent");
    auto& recorder = parent->AddChild("child").Add<HookRecorder>(calls);
    // The exchange empties the list, so the later expectation starts from nothing.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("create", "enable"));

    // Switched off before its first frame, the component gets no start until it is active again.
    // Destroy is then called from within update, yet late still runs before disable and destroy.
    parent->SetActive(false);
    driver.Frame();
    parent->SetActive(true);
    recorder.onUpdate = {&recorder, [&] { parent->Destroy(); }};
    driver.Frame();
    EXPECT_THAT(calls, ElementsAre("disable", "enable", "start", "update", "late", "disable", "destroy"));
    EXPECT_FALSE(parent);
}

TEST_F(SceneTest, FixedStepsFollowFrameTimeUpToItsCap) {
    struct StepCounter : Component {
        void FixedUpdate() override { ++steps; }
        int steps = 0;
    };
    const auto& counter = Scene::Get().Root().AddChild("counter").Add<StepCounter>();
    driver.Wait(1);
    EXPECT_NEAR(counter.steps, 50, 1);
    // A huge jump of the clock yields about 17 steps, not 180,000, because the time that one frame
    // may count is capped.
    driver.SkipClock(3600);
    EXPECT_NEAR(counter.steps, 50 + 17, 1);
}

TEST_F(SceneTest, AnchorsScaleAndRotationPlaceANode) {
    Node& root = Build(R"(
        <node fill="100,40,20,0">
          <node name="corner" anchor="top-right" pivot="1,1" pos="-10,-10" size="200,100" scale="2" rotation="90">
            <node name="mark" pos="5,0"/>
          </node>
        </node>)");
    // The screen spans -960 to 960 and -540 to 540, and fill insets it by left, top, right and
    // bottom: -960 + 100 = -860 and 540 - 40 = 500.
    EXPECT_EQ(root.WorldRect(), (Rect{{-860, -540}, {940, 500}}));
    EXPECT_EQ(root.At("corner").Position(), (Vec2{930, 490}));
    // The mark starts from its parent's centre, (-100, -50) from the pivot. Adding its 5 gives
    // (-95, -50), doubling (-190, -100), and the quarter turn (100, -190), which from (930, 490)
    // is (1030, 300).
    EXPECT_LT(Distance(root.At("corner/mark").Position(), {1030, 300}), 0.01F);

    Node& mark = root.At("corner/mark");
    mark.SetParent(root, true);
    EXPECT_LT(Distance(mark.Position(), {1030, 300}), 0.01F);
}

}  // namespace
}  // namespace bellhop
