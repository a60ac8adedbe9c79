/*
 * Reads rigs from text held in memory and checks the timelines, the merging of a rig with the one
 * it extends, and the errors for faulty input. Animations are applied to a copy of the setup pose,
 * and Place then turns bone-relative values into final positions and colours.
 */
#include <gtest/gtest.h>

#include "engine/data/ContentError.h"
#include "tests/engine/skeleton/RigFixture.h"

namespace bellhop {
namespace {

TEST(RigReader, TimelinesFollowTheirKeys) {
    // Plain values are spread evenly, so "0 10 0" peaks at half. A number before a colon is a time
    // within the length of 2: progress 0.125 is time 0.25, halfway to the key at 0.5, giving 4.
    // With "*4", progress 0.375 is one and a half rounds, giving 5, and progress 1 ends on the
    // last value instead of wrapping to the first. Of two keys at the same time, the later one
    // counts.
    const struct {
        std::string keys;
        float progress;
        float expected;
    } cases[] = {
        {"30", 0.7F, 30},         {"0 10 0", 0.25F, 5},    {"0 10 0", 0.5F, 10},       {"0 0.5:8 0", 0.125F, 4},
        {"0 16~InQuad", 0.5F, 4}, {"0 16~Step", 0.99F, 0}, {"*4 0 10", 0.375F, 5},     {"*4 0 10", 1, 10},
        {"1:6 1.5:8", 0.1F, 6},   {"1:6 1.5:8", 0.9F, 8},  {"0 1:0 1:9 2:9", 0.5F, 9},
    };
    for (const auto& [keys, progress, expected] : cases) {
        const auto rig = ReadTestRig(R"(<Rig><Bone name="a" at="100,0"/>
            <Animation name="go" length="2" ease="Linear" a.x=")" +
                                     keys + R"("/></Rig>)");
        Pose pose = rig->setup;
        rig->FindAnimation("go")->Apply(progress, rig->setup, pose);
        // Animated positions are offsets from the setup pose, hence the 100.
        EXPECT_NEAR(pose[0].position.x, 100 + expected, 1e-4) << keys << " at " << progress;
    }
}

TEST(RigReader, AnExtendingRigChangesBonesSkinsAndAnimations) {
    const std::string base = R"(<Rig>
        <Skin colour="red" hat="cap"/>
        <Bone name="body" sprite="body_{colour}"><Bone name="head" at="0,10" sprite="hat_{hat}"/></Bone>
        <Animation name="nod" length="1" head.rotate="90" body.alpha="0.5"/></Rig>)";
    const auto rig = ReadTestRig(R"(<Rig extends="base">
        <Skin colour="blue"/><Skin name="bare" hat=""/>
        <Bone name="head" at="0,20"><Bone name="nose" at="5,0" z="-1"/></Bone>
        <Animation name="nod,bow" base="nod" length="3" body.x="7"/></Rig>)",
                                 {{"base", base}});

    // The extending rig changes the colour and keeps the cap. "bare" takes over the new colour,
    // and its empty hat gives no sprite name at all instead of "hat_".
    EXPECT_EQ(rig->skins.at("default"), (std::vector<std::string>{"body_blue", "hat_cap"}));
    EXPECT_EQ(rig->skins.at("bare"), (std::vector<std::string>{"body_blue", ""}));
    // The nose is bone 2, and its z of -1 puts it before the others.
    EXPECT_EQ(rig->drawOrder, (std::vector<std::size_t>{2, 0, 1}));
    EXPECT_EQ(rig->FindAnimation("nod")->length, 3);

    Pose pose = rig->setup;
    // "nod,bow" defines two animations from the base's "nod". Body at x 7 and head 20 above it
    // give (7, 20); the head's quarter turn swings the nose's (5, 0) to (0, 5), giving (7, 25).
    // The body's alpha of 0.5 passes down to the nose.
    rig->FindAnimation("bow")->Apply(0, rig->setup, pose);
    std::vector<PlacedBone> placed;
    rig->Place(pose, placed);
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const PlacedBone& nose = placed[rig->FindBone("nose").value()];
    EXPECT_LT(Distance(nose.transform.origin, {7, 25}), 1e-4);
    EXPECT_EQ(nose.color.a, 0.5F);
}

TEST(RigReader, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Animation name="x" b.x="1"/>)", "no such bone"},
        {R"(<Animation name="x" a.spin="1"/>)", "no such property"},
        {R"(<Animation name="x" a.x="1 2"/>)", "a length"},
        {R"(<Animation name="x" length="1" a.x="0 2:1"/>)", "outside its length"},
        {R"(<Animation name="x" length="1" a.x="0.8:0 0.2:1"/>)", "out of order"},
        {R"(<Animation name="x" length="1" a.x="0 1~Wobbly"/>)", "Wobbly"},
        {R"(<Animation name="x" base="y"/>)", "\"y\""},
        {R"(<Animation name="x" a.sprite="lost"/>)", "no sprite"},
        {R"(<Bone name="b" sprit="s"/>)", "sprit"},
        {R"(<Bone name="b" sprite="{look}"/>)", "{look}"},
        {R"(<Bone name="b"><Bone name="a"/></Bone>)", "another parent"},
    };
    for (const auto& [line, complaint] : cases) {
        try {
            ReadTestRig("<Rig><Bone name=\"a\"/>\n" + line + "</Rig>");
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("main:2:") && message.find(complaint) != message.npos) << message;
        }
    }
    // A rig that extends itself has to be refused, as following it would not end. The second name
    // has no document, so the opener returns nothing.
    EXPECT_THROW(ReadTestRig(R"(<Rig extends="main"/>)"), ContentError);
    EXPECT_THROW(ReadTestRig(R"(<Rig extends="lost"/>)"), ContentError);
}

}  // namespace
}  // namespace bellhop
