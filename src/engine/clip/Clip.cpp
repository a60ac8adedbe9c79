#include "engine/clip/Clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"

namespace bellhop {
namespace {

using ClipValue = Clip::Value;

void SetPos(Node& node, const ClipValue& v) {
    node.placement.anchoredPosition = {v[0], v[1]};
}

void Tint(Node& node, const ClipValue& v) {
    for (Graphic* graphic : node.Graphics()) {
        graphic->color = {v[0], v[1], v[2], v[3]};
    }
}

void SetAlpha(Node& node, const ClipValue& v) {
    for (Graphic* graphic : node.Graphics()) {
        graphic->color.a = v[0];
    }
}

/// Something that a track can animate; the track's element bears its name.
struct ClipProperty {
    std::string_view name;
    void (*set)(Node&, const ClipValue&);
    /// Multiplies the written values.
    float unit = 1;
    /// The written values are offsets from where the prefab puts the node.
    bool relative = false;
    Ease ease = Ease::InOutSine;
};

constexpr ClipProperty kClipProperties[] = {
    {"pos", SetPos},
    {"px", SetPos, 1 / kPixelsPerUnit},
    {"shift", SetPos, 1, true},
    {"shift-px", SetPos, 1 / kPixelsPerUnit, true},
    {"scale",
     [](Node& node, const ClipValue& v) {
         node.SetScale({v[0], v[1]});
     }},
    {"size",
     [](Node& node, const ClipValue& v) {
         node.SetSize({v[0], v[1]});
     }},
    {"rotation", [](Node& node, const ClipValue& v) { node.placement.rotation = v[0]; }},
    {"opacity", [](Node& node, const ClipValue& v) { node.opacity = v[0]; }},
    {"alpha", SetAlpha},
    {"color", Tint},
    {"active", [](Node& node, const ClipValue& v) { node.SetActive(v[0] != 0); }, 1, false, Ease::Step},
};

/// Reads "time:value" or "time:value:Ease".
bool ParseKey(std::string_view text, const ClipProperty& property, Vec2 base, Clip::Key& key) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3 || !ParseValue(parts[0], key.time) ||
        (parts.size() == 3 && !ParseValue(parts[2], key.ease))) {
        return false;
    }
    if (property.set == Tint) {
        const std::optional<Color> color = Color::Parse(parts[1]);
        key.value = color ? ClipValue{color->r, color->g, color->b, color->a} : ClipValue{};
        return color.has_value();
    }
    Vec2 vector;
    const bool parsed = ParseValue(parts[1], vector);
    vector = base + vector * property.unit;
    key.value = {vector.x, vector.y};
    return parsed;
}

Clip::Track ReadTrack(const Element& element, Node& root) {
    const auto* property = std::ranges::find(kClipProperties, element.tag, &ClipProperty::name);
    if (property == std::end(kClipProperties)) {
        element.Fail("is nothing that a clip can animate");
    }
    const auto path = element.Get<std::string>("of");
    Clip::Track track{root.Find(path), property->set};
    if (!track.target) {
        element.Fail(fmt::format("animates \"{}\", but there is no such node", path));
    }

    const Vec2 base = property->relative ? track.target->placement.anchoredPosition : Vec2{};
    const Ease ease = element.Get("ease", property->ease);
    const std::string keys = element.Require("keys");
    for (const std::string_view text : SplitWords(keys)) {
        if (!ParseKey(text, *property, base, track.keys.emplace_back(Clip::Key{.ease = ease}))) {
            element.Fail(fmt::format("has the malformed key \"{}\"", text));
        }
    }
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time)) {
        element.Fail("needs keys in order of time");
    }
    return track;
}

ClipValue ValueAt(const std::vector<Clip::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Clip::Key& last = *std::prev(next);
    const float t = Eased(next->ease, (time - last.time) / (next->time - last.time));
    ClipValue value{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = Lerp(last.value[i], next->value[i], t);
    }
    return value;
}

}  // namespace

Clip Clip::Read(const Element& element, Node& root) {
    if (element.tag != "clip") {
        element.Fail("is not a <clip>");
    }
    Clip clip{
        .name = element.Require("name"), .length = element.Get("length", 0.0F), .loop = element.Get("loop", false)};
    for (const Element& child : element.children) {
        if (child.tag == "event") {
            clip.events.push_back({child.Require<float>("time"), child.Require("name")});
            clip.length = std::max(clip.length, clip.events.back().time);
        } else {
            clip.tracks.push_back(ReadTrack(child, root));
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        }
    }
    if (std::string end; element.Read("end", end)) {
        clip.events.push_back({clip.length, end});
    }
    std::ranges::stable_sort(clip.events, {}, &Event::time);
    return clip;
}

void Clip::Pose(float time) const {
    for (const Track& track : tracks) {
        if (Node* target = track.target) {
            track.set(*target, ValueAt(track.keys, time));
        }
    }
}

}  // namespace bellhop
