/*
 * Drives the animation handle of an actor with the shipped rigs and checks its callbacks, its rig
 * loading and the drawing of its skeleton. Run advances the clock and the scene together, since
 * animations end and rigs arrive over frames. Callbacks append words to one string, so a single
 * comparison shows which of them ran, how often and in what order. The last tests go through all
 * the people rigs and the actors' tables.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/presentation/SpineAniHandle.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

const std::string kWaiterRig = "Assets/Rigs/People/Waiter.rig";
const std::string kChefRig = "Assets/Rigs/People/Chef.rig";
const std::string kMonkeyRig = "Assets/Rigs/People/Monkey.rig";

class SpineAniHandleTest : public FrameworkTest {
protected:
    SpineAniHandleTest() { assets.Mount("Assets/", ShippedDataFolder().parent_path() / "assets"); }

    // Each step is 0.05 seconds, so Run(0.1F) is two frames. LateUpdate follows Update within a
    // frame, and the follower test reads its positions after both.
    void Run(float seconds) {
        constexpr float kStep = 0.05F;
        for (float done = 0; done < seconds; done += kStep) {
            time.Advance(kStep);
            scene.BeginFrame();
            scene.Update();
            scene.LateUpdate();
            scene.EndFrame();
        }
    }

    // Sets the rig on the skeleton directly, without the handle's own loading, so it is in place
    // when the call returns.
    void Wear(const std::string& address) { skeleton.SetRig(assets.LoadNow<Rig>(address)); }

    Action Note(const std::string& word) {
        return {kUnowned, [this, word] { heard += word; }};
    }

    // Members are destroyed in reverse order, so the sprite library outlives the assets and the
    // scene declared after it. The references below point into the scene and have to follow it.
    SpriteLibrary sprites{ShippedDataFolder().parent_path() / "baked"};
    Assets assets;
    Scene scene;
    Node& actor = scene.Root().AddChild("actor");
    Skeleton& skeleton = actor.Add<Skeleton>();
    SpineAniHandle& handle = actor.Add<SpineAniHandle>();
    std::string heard;
};

TEST_F(SpineAniHandleTest, OnlyTheLatestCallbackRunsAndOnlyOnce) {
    // There is no rig yet, so nothing can play, but the callback still runs. The next two requests
    // come without a frame between them, and only the later one may answer.
    handle.PlayAniByName("wave", false, Note("no rig,"));
    Wear(kWaiterRig);
    handle.PlayAniByName("wave", true, Note("replaced,"));
    handle.PlayAniByName("wave", true, Note("wave,"));
    Run(3);
    handle.AddAniByName("cheer", false, Note("cheer,"));
    Run(3);
    EXPECT_EQ(handle.GetCurAniName(), "cheer");

    handle.PlayAniByName("shrug", false, Note("stopped,"));
    // Stopping discards the waiting callback along with the animation, so "stopped," must not turn
    // up in the next three seconds.
    handle.StopAll();
    Run(3);
    EXPECT_EQ(handle.GetCurAniName(), "");
    EXPECT_EQ(heard, "no rig,wave,cheer,");
}

TEST_F(SpineAniHandleTest, ACallbackCanPlayItsOwnAnimationAgainAndPausingHoldsIt) {
    Wear(kWaiterRig);
    // The callback sets a new callback while it is itself running. If the handle cleared its
    // callback after the call and not before, "again" would be lost.
    handle.PlayAniByName("wave", false, {kUnowned, [this] { handle.PlayAniByName("wave", false, Note("again")); }});
    handle.PauseAni();
    Run(3);
    EXPECT_EQ(heard, "");
    handle.ResumeAni();
    Run(3);
    EXPECT_EQ(heard, "again");
}

TEST_F(SpineAniHandleTest, TheLastRequestForARigWins) {
    handle.ReloadSpine(kWaiterRig, Note("loaded,"));
    EXPECT_EQ(heard, "");
    Run(0.1F);

    handle.ReloadSpine(kChefRig, Note("overtaken,"));
    // The waiter rig is already worn, so this request is answered inside the call. The chef rig is
    // still loading and must not replace it when it arrives.
    handle.ReloadSpine(kWaiterRig, Note("kept,"));
    EXPECT_EQ(heard, "loaded,kept,");
    Run(0.1F);
    // A rig that cannot be loaded logs one error, leaves the old look in place and does not run
    // its callback.
    handle.ReloadSpine("Assets/Rigs/Nobody.rig", Note("failed,"));
    Run(0.1F);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(skeleton.GetRig()->address, kWaiterRig);
    EXPECT_EQ(heard, "loaded,kept,");
}

TEST_F(SpineAniHandleTest, RecyclingInMidLoadDoesNotKeepTheOldLookUnderTheNewAddress) {
    Wear(kWaiterRig);
    handle.ReloadSpine(kMonkeyRig);
    // Recycling cancels the look while it is still loading. If the handle kept the new address as
    // its current one, the next request would count as already met and the waiter rig would stay.
    handle.RecycleSpine(kMonkeyRig);
    Run(0.1F);
    handle.ReloadSpine(kMonkeyRig);
    EXPECT_EQ(skeleton.GetRig()->address, kMonkeyRig);
}

TEST_F(SpineAniHandleTest, AFollowerKeepsToItsBoneInWorldUnitsWhenTheActorTurnsRound) {
    Wear(kWaiterRig);
    actor.SetLocalPosition({5, 0});
    actor.SetScale({-1, 1});
    Node& dish = actor.AddChild("dish");
    dish.Add<BoneFollower>().boneName = "itemL";
    handle.PlayAniByName("runL", true);
    for (int step = 0; step < 3; ++step) {
        Run(0.1F);
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        const Vec2 bone = skeleton.BoneTransform("itemL").value().origin;
        // Bone positions are in hundredths of a world unit, and the actor stands at x = 5 and is
        // mirrored. A bone at (40, 120) therefore puts the dish at (4.6, 1.2).
        EXPECT_LT(Distance(dish.Position(), {5 - bone.x / 100, bone.y / 100}), 1e-4);
    }
}

TEST_F(SpineAniHandleTest, ACrowdOfEveryLookIsOneDrawCall) {
    Painter painter;
    painter.Begin();
    // All the rigs are drawn in a single pass, so one that could not share a batch with the others
    // would raise the count above 1.
    for (const std::string& address : assets.List("Assets/Rigs/People/", ".rig")) {
        Wear(address);
        skeleton.Draw({painter, Affine::Compose({500, 500}, 0, {1, 1})});
    }
    EXPECT_EQ(painter.DrawCalls(), 1);
}

TEST_F(SpineAniHandleTest, EveryAnimationInTheActorsTablesIsInItsRig) {
    // The number is how many animation columns follow the rig address in column 0, so it has to
    // change together with the table. A row that is too short makes cells.at throw.
    const std::pair<std::string, std::size_t> tables[] = {
        {"guestanishine", 14}, {"waiteranishine", 13}, {"recepteranishine", 8}};
    for (const auto& [table, animationColumns] : tables) {
        const std::string text = AssetFile{table, ShippedDataFolder() / (table + ".csv")}.ReadAll();
        for (const std::string_view row : SplitWords(text)) {
            const std::vector<std::string_view> cells = Split(row, ',');
            const auto rig = assets.LoadNow<Rig>(cells[0]);
            ASSERT_TRUE(rig) << row;
            for (std::size_t column = 1; column <= animationColumns; ++column) {
                EXPECT_TRUE(rig->FindAnimation(cells.at(column))) << cells[0] << " lacks " << cells[column];
            }
        }
    }
}

}  // namespace
}  // namespace bellhop
