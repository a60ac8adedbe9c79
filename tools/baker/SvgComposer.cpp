/*
 * Writes one sprite as a self-contained SVG document by copying its symbol recursively into a
 * blank one. Copy sends a `<use>` to Inline, which resolves the target and copies it in place, and
 * handles other elements through CopyAttributes and CopyChildren. Attributes that refer to a paint
 * go through Import, which copies the definition into `defs_` and hands back its new id. The
 * variables travel down as arguments, while the document, the imported ids and the depth are
 * shared by all the methods.
 */
#include "tools/baker/SvgComposer.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "tools/baker/Syntax.h"

namespace bellhop {
namespace {

// Counts nested Copy calls, including those for inlined targets and imported definitions, so a
// part that uses itself ends in a message and not in a stack overflow.
constexpr int kDeepestNesting = 64;
// The stroke and font on the group are defaults that a sheet or symbol can override, since SVG
// lets children inherit them. Imported definitions sit in `<defs>`, outside the group, and do not
// inherit them. Without a kept aspect ratio the drawing fills its texture even where the texel
// counts were rounded up.
constexpr const char* kBlankSprite = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none"><defs/>
<g stroke="#4a2c2a" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"
   font-family="Noto Sans CJK SC" font-weight="bold"/></svg>)";

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Such an element draws nothing where it stands.
bool IsDefinition(const SheetNode& element) {
    return element.Is("defs") || element.Is("symbol") || element.Kind() != SheetId::Kind::Shape;
}

/// These become groups, which have no place or size of their own.
bool IsContainer(std::string_view tag) {
    return IsOneOf(tag, {"svg", "symbol", "use"});
}

std::string HrefOf(const SheetNode& element, const Variables& variables) {
    const char* href = element.xml.attribute("href").as_string(element.xml.attribute("xlink:href").value());
    const std::string target = Substitute(href, variables);
    if (!target.starts_with('#')) {
        element.Fail(fmt::format("expected href=\"#id\", found \"{}\"", target));
    }
    return target.substr(1);
}

// The new part goes last, so it acts on the content before the transforms already there:
// "rotate(90)" becomes "rotate(90) translate(5 0)".
void AppendTransform(pugi::xml_node node, const std::string& transform) {
    pugi::xml_attribute attribute = node.attribute("transform");
    if (!attribute) {
        attribute = node.append_attribute("transform");
    }
    attribute = (attribute.value() + (" " + transform)).c_str();
}

/// Where a `<use>` puts its target: at x and y, or with the target's viewBox fitted into x, y, width and height.
std::string PlacementOf(const SheetNode& use, const Variables& variables, const SpriteSource& target) {
    const auto number = [&](const char* name) {
        return ParseNumbers(Substitute(use.xml.attribute(name).as_string("0"), variables), 1)[0];
    };
    const pugi::xml_attribute viewBox = target.symbol.xml.attribute("viewBox");
    if (!viewBox || !use.xml.attribute("width") || !use.xml.attribute("height")) {
        return fmt::format("translate({} {})", number("x"), number("y"));
    }
    const std::vector<double> box = ParseNumbers(Substitute(viewBox.value(), target.variables), 4);
    // Read from right to left: centre the box on zero, scale it evenly by the tighter side, move
    // it to the middle of the target area. With x=10, y=20, width=100, height=50 and the box "0 0
    // 200 200" this gives translate(60 45) scale(0.25) translate(-100 -100).
    return fmt::format("translate({} {}) scale({}) translate({} {})", number("x") + number("width") / 2,
                       number("y") + number("height") / 2,
                       std::min(number("width") / box[2], number("height") / box[3]), -box[0] - box[2] / 2,
                       -box[1] - box[3] / 2);
}

}  // namespace

// Needs a fresh composer for each sprite, as ComposeDrawing provides: the document is reloaded
// here, but `imported_` is not cleared and would name definitions of the previous document.
std::string SvgComposer::Compose(const SpriteSource& sprite) {
    document_.load_string(kBlankSprite);
    pugi::xml_node svg = document_.document_element();
    svg.append_attribute("viewBox") =
        Substitute(sprite.symbol.xml.attribute("viewBox").value(), sprite.variables).c_str();
    defs_ = svg.child("defs");

    // The root's attributes get a group of their own around the symbol's, so the symbol can
    // override them.
    pugi::xml_node sheetGroup = svg.child("g").append_child("g");
    CopyAttributes(sprite.symbol.sheet->Root(), sprite.variables, sheetGroup);
    Copy(sprite.symbol, sprite.variables, sheetGroup);

    std::ostringstream text;
    document_.save(text, "", pugi::format_raw);
    return text.str();
}

void SvgComposer::Copy(const SheetNode& element, const Variables& variables, pugi::xml_node parent) {
    if (++depth_ > kDeepestNesting) {
        element.Fail("the drawing contains itself");
    }
    // Blame catches only invalid_argument and Fail throws a runtime_error, so the innermost
    // element is the one named and outer calls let the message pass.
    element.Blame([&] {
        if (element.Is("use")) {
            Inline(element, variables, parent);
            return;
        }
        pugi::xml_node copy = parent.append_child(IsContainer(element.xml.name()) ? "g" : element.xml.name());
        CopyAttributes(element, variables, copy);
        CopyChildren(element, variables, copy);
    });
    --depth_;
}

void SvgComposer::CopyChildren(const SheetNode& element, const Variables& variables, pugi::xml_node parent) {
    for (const pugi::xml_node node : element.xml.children()) {
        if (node.type() != pugi::node_element) {
            parent.append_child(pugi::node_pcdata).set_value(Substitute(node.value(), variables).c_str());
            continue;
        }
        const SheetNode child = element.At(node);
        if (IsDefinition(child)) {
            // Definitions reach the output through Import or Inline, when something refers to
            // them.
            continue;
        }
        child.Blame([&] {
            // One copy is made for each combination whose data-if holds. The condition is tested
            // before WithVars is applied.
            for (const Variables& chosen : atlas_.Combinations(child, variables)) {
                if (Holds(node.attribute("data-if").value(), chosen)) {
                    Copy(child, atlas_.WithVars(child, chosen), parent);
                }
            }
        });
    }
}

void SvgComposer::CopyAttributes(const SheetNode& element, const Variables& variables, pugi::xml_node target) {
    const bool container = IsContainer(element.xml.name());
    for (const pugi::xml_attribute attribute : element.xml.attributes()) {
        const std::string_view name = attribute.name();
        // Ids are dropped because an element may be copied many times; Import gives new ones where
        // they are needed. A container turns into a group, and PlacementOf or Compose has already
        // used its geometry.
        if (name == "id" || name.starts_with("data-") || name.starts_with("xmlns") ||
            (container && IsOneOf(name, {"x", "y", "width", "height", "viewBox", "href", "xlink:href"}))) {
            continue;
        }
        // A gradient that builds on another one, for example; the `href` of a `<use>` was skipped
        // above.
        if (name.ends_with("href")) {
            target.append_attribute("href") = ("#" + Import(element, HrefOf(element, variables), variables)).c_str();
        } else if (target.attribute(attribute.name())) {
            // pugixml accepts a repeated attribute, which XML forbids.
            element.Fail(fmt::format("attribute \"{}\" is given twice", name));
        } else {
            const std::string value = ImportReferences(element, Substitute(attribute.value(), variables), variables);
            target.append_attribute(attribute.name()) = value.c_str();
        }
    }
}

void SvgComposer::Inline(const SheetNode& use, const Variables& variables, pugi::xml_node parent) {
    const SpriteSource target = Resolve(use, variables);
    // A clip path may hold shapes but no groups, so there the shape itself takes the placement.
    const bool inClip = std::string_view(parent.name()) == "clipPath";
    pugi::xml_node group = parent.append_child("g");
    CopyAttributes(use, variables, group);
    AppendTransform(group, PlacementOf(use, variables, target));
    Copy(target.symbol, target.variables, group);
    if (inClip) {
        pugi::xml_node shape = parent.append_move(group.first_child());
        // Copied out first, because removing the attribute ends the life of its value. The
        // placement then goes before the shape's own transform, just as the group would have
        // applied it.
        const std::string own = shape.attribute("transform").value();
        shape.remove_attribute("transform");
        AppendTransform(shape, group.attribute("transform").value() + (" " + own));
        parent.remove_child(group);
    }
}

SpriteSource SvgComposer::Resolve(const SheetNode& use, const Variables& variables) const {
    const std::string id = HrefOf(use, variables);
    if (const SheetNode element = atlas_.Find(use, {SheetId::Kind::Shape, id})) {
        // A part is handed the caller's variables, whereas a sprite found by its address below
        // brings its own set. Parts are looked up first and win over a sprite of the same name.
        return {element, atlas_.WithDefaults(element.sheet->Root(), atlas_.WithDefaults(element, variables))};
    }
    const auto sprite = atlas_.Sprites().find(id);
    if (sprite == atlas_.Sprites().end()) {
        use.Fail(fmt::format("there is no part or sprite \"{}\"", id));
    }
    return sprite->second;
}

std::string SvgComposer::ImportReferences(const SheetNode& place, std::string value, const Variables& variables) {
    constexpr std::string_view kUrl = "url(#";
    for (size_t at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
        at += kUrl.size();
        const std::string id = value.substr(at, value.find(')', at) - at);
        // The search resumes at the new id, so several references in one value are all replaced:
        // "url(#sky)" becomes "url(#d0)".
        value.replace(at, id.size(), Import(place, id, variables));
    }
    return value;
}

std::string SvgComposer::Import(const SheetNode& place, const std::string& id, const Variables& variables) {
    const SheetNode definition = atlas_.Find(place, {SheetId::Kind::Paint, id});
    if (!definition) {
        place.Fail(fmt::format("there is no definition \"{}\"", id));
    }
    // The id is entered before the definition is copied, so a definition that leads back to itself
    // under the same variables gets the id and is not copied again. Nested imports may add entries
    // meanwhile, which leaves a map iterator valid.
    const auto [entry, added] =
        imported_.emplace(std::pair(definition.xml, variables), fmt::format("d{}", imported_.size()));
    if (added) {
        // Nested imports append to `defs_` during the copy; the holder makes sure that its first
        // child is this definition.
        pugi::xml_node holder = defs_.append_child("g");
        Copy(definition, atlas_.WithDefaults(definition, variables), holder);
        holder.first_child().append_attribute("id") = entry->second.c_str();
    }
    return entry->second;
}

}  // namespace bellhop
