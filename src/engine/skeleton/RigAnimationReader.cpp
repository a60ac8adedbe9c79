/*
 * Turns one animation element into timelines and events whose times are fractions of its length.
 * Read takes in the bases first, then the length and the default ease, then the attributes with a
 * dot in their names, and last the events; later steps use what earlier ones stored. Bones and
 * bases are looked up in the rig as read so far, and sprite names get their index from the shared
 * RigSprites.
 */
#include "engine/skeleton/RigAnimationReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/skeleton/RigSprites.h"

namespace bellhop {
namespace {

using RigProperty = RigTimeline::Property;

constexpr std::pair<std::string_view, RigProperty> kRigProperties[] = {
    {"x", RigProperty::X},           {"y", RigProperty::Y},           {"move", RigProperty::Move},
    {"rotate", RigProperty::Rotate}, {"scale", RigProperty::Scale},   {"color", RigProperty::Color},
    {"alpha", RigProperty::Alpha},   {"sprite", RigProperty::Sprite},
};

template <class T>
T ParseKeyPart(std::string_view text, const Element& where) {
    T value{};
    if (!ParseValue(text, value)) {
        where.Fail(fmt::format("cannot take \"{}\" in a key", text));
    }
    return value;
}

}  // namespace

RigAnimationReader::RigAnimationReader(const Element& element, const Rig& rig, RigSprites& sprites)
    : element_(element), rig_(rig), sprites_(sprites) {}

RigAnimation RigAnimationReader::Read() {
    for (const std::string& base : element_.Get<std::vector<std::string>>("base")) {
        Inherit(base);
    }
    // Comes after the bases, so a length given here takes the place of the longest inherited one.
    // Inherited keys are fractions and stretch along: a key halfway through a base of 1 s plays at
    // 1 s when the length is 2 s.
    element_.Read("length", animation_.length);
    if (animation_.length < 0) {
        element_.Fail("has a negative length");
    }
    element_.Read("ease", ease_);
    for (const Element::Attribute& attribute : element_.attributes) {
        if (attribute.name.find('.') != std::string::npos) {
            Put(ReadTimeline(attribute.name, element_.Require(attribute.name)));
        }
    }
    // Runs even when the element has no events of its own, because it also sorts the inherited
    // ones.
    ReadEvents(element_.Get<std::string>("events"));
    // Moves the result out, so a reader serves for one call.
    return std::move(animation_);
}

void RigAnimationReader::Inherit(std::string_view baseName) {
    const RigAnimation* base = rig_.FindAnimation(baseName);
    if (!base) {
        element_.Fail(fmt::format("is based on \"{}\", which is not written before it", baseName));
    }
    animation_.length = std::max(animation_.length, base->length);
    animation_.events.insert(animation_.events.end(), base->events.begin(), base->events.end());
    for (const RigTimeline& timeline : base->timelines) {
        Put(timeline);
    }
}

// A property of a bone has at most one timeline, so a later base or the element's own keys replace
// an earlier one whole.
void RigAnimationReader::Put(RigTimeline timeline) {
    std::erase_if(animation_.timelines, [&](const RigTimeline& other) {
        return other.bone == timeline.bone && other.property == timeline.property;
    });
    animation_.timelines.push_back(std::move(timeline));
}

void RigAnimationReader::ReadEvents(std::string_view text) {
    for (const std::string_view word : SplitWords(text)) {
        const std::vector<std::string_view> parts = Split(word, ':');
        if (parts.size() != 2) {
            element_.Fail(fmt::format("needs time:name for the event \"{}\"", word));
        }
        animation_.events.push_back({ReadProgress(parts[0]), std::string(parts[1])});
    }
    std::ranges::stable_sort(animation_.events, {}, &RigEvent::progress);
}

RigTimeline RigAnimationReader::ReadTimeline(std::string_view target, std::string_view text) {
    // The last dot parts the two, so a bone's name may hold dots itself: "arm.left.rotate" turns
    // "arm.left".
    const std::size_t dot = target.rfind('.');
    const std::optional<std::size_t> bone = rig_.FindBone(target.substr(0, dot));
    const auto* property =
        std::ranges::find(kRigProperties, target.substr(dot + 1), [](const auto& entry) { return entry.first; });
    if (!bone || property == std::end(kRigProperties)) {
        element_.Fail(fmt::format("keys \"{}\", but there is no such {}", target, bone ? "property" : "bone"));
    }

    RigTimeline timeline{*bone, property->second, 1, {}};
    std::vector<std::string_view> words = SplitWords(text);
    if (!words.empty() && words.front().starts_with('*')) {
        timeline.repeats = ParseKeyPart<int>(words.front().substr(1), element_);
        words.erase(words.begin());
    }
    // A lone key can do without a length, since it then sits at 0.
    if (words.empty() || timeline.repeats < 1 || (words.size() > 1 && animation_.length == 0)) {
        element_.Fail(fmt::format("needs keys for \"{}\" and a length to play them in", target));
    }

    // Sprites are frames that each take their share of the time; other keys are the ends of the ways between them.
    const std::size_t spans = timeline.property == RigProperty::Sprite ? words.size() : words.size() - 1;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Four sprites start at 0, 0.25, 0.5 and 0.75; three keys of another property stand at 0,
        // 0.5 and 1. A lone key of the latter kind has no spans, so index 0 must not divide.
        const float evenProgress = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(spans);
        timeline.keys.push_back(ReadKey(words[i], timeline.property, evenProgress));
    }
    // Written times mix with the even ones: the second of three keys stays at 0.5 if it has no
    // time, so a first key at 0.6 fails here. Equal times pass and make a jump.
    if (!std::ranges::is_sorted(timeline.keys, {}, &RigTimeline::Key::progress)) {
        element_.Fail(fmt::format("has the keys of \"{}\" out of order", target));
    }
    return timeline;
}

// Takes a word apart as time:value~ease, where time and ease may be left out. A sprite keeps a
// tilde as part of its name and always switches by Step.
RigTimeline::Key RigAnimationReader::ReadKey(std::string_view word, RigProperty property, float evenProgress) {
    RigTimeline::Key key{evenProgress, {}, property == RigProperty::Sprite ? Ease::Step : ease_};
    if (const std::size_t colon = word.find(':'); colon != word.npos) {
        key.progress = ReadProgress(word.substr(0, colon));
        word.remove_prefix(colon + 1);
    }
    if (const std::size_t tilde = word.find('~'); tilde != word.npos && property != RigProperty::Sprite) {
        key.ease = ParseKeyPart<Ease>(word.substr(tilde + 1), element_);
        word = word.substr(0, tilde);
    }
    key.value = ReadValue(word, property);
    return key;
}

RigTimeline::Value RigAnimationReader::ReadValue(std::string_view text, RigProperty property) {
    if (property == RigProperty::Sprite) {
        // The index travels as a float and is cast back in RigTimeline::Apply; kEmptySlot survives
        // as -1.
        return {static_cast<float>(sprites_.IndexOf(text, element_))};
    }
    if (property == RigProperty::Color) {
        const auto color = ParseKeyPart<Color>(text, element_);
        return {color.r, color.g, color.b, color.a};
    }
    if (property == RigProperty::Move || property == RigProperty::Scale) {
        const auto vector = ParseKeyPart<Vec2>(text, element_);
        return {vector.x, vector.y};
    }
    return {ParseKeyPart<float>(text, element_)};
}

float RigAnimationReader::ReadProgress(std::string_view time) const {
    const auto seconds = ParseKeyPart<float>(time, element_);
    if (seconds < 0 || seconds > animation_.length) {
        element_.Fail(fmt::format("has a key at {} s, outside its length", time));
    }
    // 0.5 s in a length of 2 s gives 0.25. Time 0 is kept apart because a still would divide 0 by
    // 0.
    return seconds > 0 ? seconds / animation_.length : 0;
}

}  // namespace bellhop
