/*
 * Checks how prefabs, tables and sprites are loaded, pooled and handed to callbacks. Small asset
 * files are written to a scratch folder, and Step moves the clock and the scene on, because a
 * first load arrives only in a later frame. The tests tell answers given inside a call from those
 * that need a frame by looking at the results before and after Step. Several of them also withdraw
 * the receiver or the parent while a load is under way.
 */
#include "engine/gfx/SpriteLibrary.h"
#include "engine/prefab/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "framework/events/EvtManager.h"
#include "framework/resources/AsyncLoadObj.h"
#include "framework/resources/AtlasMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/text/StringConfMgr.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResourcesTest : public FrameworkTest {
protected:
    ResourcesTest() {
        // The type has to be registered under this name before decor.prefab, which uses it as an
        // element, is instantiated.
        types.Add<AsyncLoadObj>("AsyncLoadObj");
        assets.Mount("A/", folder.Path());
        folder.Write("one.prefab", "<node/>");
        folder.Write("two.prefab", "<node/>");
        folder.Write("decor.prefab", R"(<node name="decor">
            <AsyncLoadObj destoryOnHide="true">
                <load loadPath="A/one.prefab" parentPath="decor" pos="2,3" order="0"/>
                <load loadPath="A/two.prefab" order="0"/>
            </AsyncLoadObj></node>)");
    }
    // The nodes are cleared here while the assets, the component types and the singletons still
    // exist, as a destructor's body runs before its members and base go.
    ~ResourcesTest() override { scene.Clear(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            time.Advance(0.02);
            scene.BeginFrame();
            scene.Update();
            scene.EndFrame();
        }
    }

    static std::vector<std::string> ChildNames(const Node& node) {
        std::vector<std::string> names;
        for (const Node* child : node.Children()) {
            names.push_back(child->name);
        }
        return names;
    }

    ScratchFolder folder;
    ComponentTypes types;
    Assets assets;
    Scene scene;
    ResMgr& res = ResMgr::Instance();
    std::vector<Node*> arrived;
    // Collects null answers as well, so a failed request shows up as a null entry and a dropped
    // callback as no entry at all.
    Callback<Node*> collect{kUnowned, [this](Node* node) { arrived.push_back(node); }};
};

TEST_F(ResourcesTest, APooledInstanceAnswersInsideTheCallAndOnlyOnce) {
    Node& shelf = scene.Root().AddChild("shelf");
    res.InstantiateAsync("A/one.prefab", collect, nullptr, false, false);
    EXPECT_THAT(arrived, IsEmpty());
    Step();
    Node* first = arrived.at(0);
    EXPECT_FALSE(first->Active());

    res.RecycleObj(first);
    // Recycling twice must pool the node only once. The first request below then gets it back
    // inside the call, while the second needs a new instance that arrives with the next step,
    // giving the shelf two children.
    res.RecycleObj(first);
    res.InstantiateAsync("A/one.prefab", collect, &shelf);
    res.InstantiateAsync("A/one.prefab", collect, &shelf);
    EXPECT_THAT(arrived, ElementsAre(first, first));
    EXPECT_TRUE(first->ActiveInScene());
    Step();
    EXPECT_EQ(shelf.ChildCount(), 2);

    // Only a weak reference can show that the node is really destroyed, since reading through the
    // plain pointer afterwards would be invalid.
    const Weak<Node> released = first;
    res.RecycleObj(first);
    res.ReleaseAllCache();
    Step();
    EXPECT_EQ(released.Get(), nullptr);
}

TEST_F(ResourcesTest, ARequestThatCannotBeMetLeavesNothingBehind) {
    auto owner = std::make_unique<Tracked>();
    res.InstantiateAsync("A/one.prefab", {owner.get(), collect});
    owner.reset();
    res.InstantiateAsync("A/missing.prefab", collect);
    Node& parent = scene.Root().AddChild("parent");
    res.InstantiateAsync("A/one.prefab", collect, &parent);
    parent.Destroy();
    scene.EndFrame();

    Step(2);
    // Three requests give two answers. The one whose owner has gone is dropped silently, while the
    // unknown file and the destroyed parent each answer with null, and only the file logs an
    // error.
    EXPECT_THAT(arrived, ElementsAre(nullptr, nullptr));
    EXPECT_THAT(ChildNames(scene.Root()), IsEmpty());
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(ResourcesTest, TheTablesAreThereWhenStartUpHearsOfThem) {
    folder.Write("tables/string.csv", "1,铃,bell\r\n");
    assets.AddLabel("config", "A/tables/", ".csv");
    std::string text;
    // The handler reads a table text at the moment of the event. If the event came before the
    // tables were filled, the text would not be there.
    EvtManager::Instance().AddListener(EvtName::OnResInited,
                                       {kUnowned, [&] { text += StringConfMgr::GetLanguage(1); }});
    res.InitStartRes();
    EXPECT_EQ(text, "");
    Step(3);
    EXPECT_EQ(text, "铃");
}

TEST_F(ResourcesTest, DecorationLoadsARowAFrameAndDropsArrivalsOfAnEarlierShowing) {
    Node& decor = *assets.InstantiateNow("A/decor.prefab", scene.Root());
    int finished = 0;
    decor.Require<AsyncLoadObj>()->SetLoadBack({kUnowned, [&] { ++finished; }});
    Step(2);
    // The rows load one at a time, and the second comes first. Both have order 0, and the one that
    // arrives later ends up in front, which gives the order one, two at the end.
    EXPECT_THAT(ChildNames(decor), ElementsAre("A/two.prefab"));

    // The other row is on its way.
    decor.SetActive(false);
    decor.SetActive(true);
    Step();
    EXPECT_THAT(ChildNames(decor), IsEmpty());
    Step();
    EXPECT_EQ(finished, 0);
    Step(3);
    EXPECT_THAT(ChildNames(decor), ElementsAre("A/one.prefab", "A/two.prefab"));
    EXPECT_EQ(decor.Child(0).LocalPosition(), (Vec2{2, 3}));
    EXPECT_EQ(finished, 1);
}

TEST_F(ResourcesTest, OnlyTheSpritesOfALoadedAtlasAnswerAtOnce) {
    // Sprite "a" is listed by both atlases and is served by the first, while "b" belongs only to
    // an atlas that has no file.
    folder.Write("AtlasDatas.json",
                 R"({"datas": [{"name": "good", "sp": ["a"]}, {"name": "lost", "sp": ["a", "b"]}]})");
    folder.Write("good", R"({"pages": [{"file": "good.png", "size": [8, 8]}],
                             "sprites": {"a": {"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8]}}})");
    SpriteLibrary library(folder.Path());
    std::string story;
    const Callback<const Sprite*> note{kUnowned, [&](const Sprite* sprite) { story += sprite ? sprite->name : "-"; }};
    for (int round = 0; round < 2; ++round) {
        for (const char* address : {"b", "a", ""}) {
            AtlasMgr::Instance().LoadSprite(address, note);
        }
        story += '|';
        Step();
        story += ' ';
    }
    // A mark before the bar was answered inside the call, one after it during the step. In round
    // one only the empty address answers at once, and then "b" fails and "a" arrives. In round two
    // "a" also answers at once, while "b" is tried and fails again.
    EXPECT_EQ(story, "-|-a a-|- ");
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("lost")));
}

}  // namespace
}  // namespace bellhop
