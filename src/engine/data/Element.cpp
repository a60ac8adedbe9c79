/*
 * Turns XML text into a tree of Elements that copy what they need, so the pugixml document lives
 * only while Parse runs. LineIndex translates byte offsets to lines, and the resulting SourceLines
 * share one file name. Typed reads go through Take, which marks the attribute, and RejectUnread
 * later walks the tree for unmarked ones, so it belongs after all the reads.
 */
#include "engine/data/Element.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/data/ContentError.h"

namespace bellhop {
namespace {

/// Finds the line of a byte offset.
class LineIndex {
public:
    // Newline offsets are gathered front to back, so they are sorted, as the binary search in At
    // requires.
    LineIndex(std::string_view text, std::string fileName)
        : file_(std::make_shared<const std::string>(std::move(fileName))) {
        for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    SourceLine At(std::ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

private:
    std::shared_ptr<const std::string> file_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

Element ConvertElement(pugi::xml_node node, const LineIndex& lines) {
    Element element;
    element.tag = node.name();
    // Only the first run of text directly inside the node is kept: `<a>x<b/>y</a>` gives "x".
    element.text = Trim(node.child_value());
    element.source = lines.At(node.offset_debug());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // An attribute gets the line of its element's tag, even when it is written on a later
        // line.
        element.attributes.push_back({attribute.name(), attribute.value(), element.source});
    }
    for (const pugi::xml_node child : node.children()) {
        // Text and comments are nodes too, and must not become children.
        if (child.type() == pugi::node_element) {
            element.children.push_back(ConvertElement(child, lines));
        }
    }
    return element;
}

}  // namespace

std::string SourceLine::ToString() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

Element Element::Parse(std::string_view xml, std::string fileName) {
    const LineIndex lines(xml, std::move(fileName));
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw ContentError(fmt::format("{}: {}", lines.At(result.offset).ToString(), result.description()));
    }
    return ConvertElement(document.document_element(), lines);
}

// The pointers lead into `children`, so they hold only until that vector changes or is destroyed.
std::vector<const Element*> Element::Children(std::string_view childTag) const {
    std::vector<const Element*> found;
    for (const Element& child : children) {
        if (child.tag == childTag) {
            found.push_back(&child);
        }
    }
    return found;
}

void Element::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {} {}", source.ToString(), Describe(), message));
}

void Element::RejectUnread() const {
    for (const Attribute& attribute : attributes) {
        // Has and Describe do not set this mark, so testing for an attribute does not count as
        // reading it.
        if (!attribute.read) {
            throw ContentError(fmt::format("{}: {} takes no attribute \"{}\"", attribute.source.ToString(), Describe(),
                                           attribute.name));
        }
    }
    for (const Element& child : children) {
        child.RejectUnread();
    }
}

void Element::Override(const Element& other) {
    for (const Attribute& attribute : other.attributes) {
        // The old entry goes first, so names stay unique. With a="1" b="2", overriding by a="3"
        // leaves b="2" a="3", and the copy keeps the source line of `other` for later complaints.
        Extract(attribute.name);
        attributes.push_back(attribute);
    }
}

std::optional<std::string> Element::Extract(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    // The text must be moved out before erase destroys the entry.
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

const Element::Attribute* Element::FindAttribute(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// Marks through a const element, which works because `read` is mutable. The pointer is good until
// Extract or Override changes the list.
const Element::Attribute* Element::Take(std::string_view name) const {
    const Attribute* attribute = FindAttribute(name);
    if (attribute) {
        attribute->read = true;
    }
    return attribute;
}

std::string Element::Describe() const {
    // Uses FindAttribute, not Take: describing an element in a complaint must not mark its name as
    // read.
    const Attribute* name = FindAttribute("name");
    return name ? fmt::format("<{} name=\"{}\">", tag, name->value) : fmt::format("<{}>", tag);
}

void Element::FailValue(const Attribute& attribute) const {
    throw ContentError(fmt::format("{}: {} cannot take \"{}\" as its {}", attribute.source.ToString(), Describe(),
                                   attribute.value, attribute.name));
}

}  // namespace bellhop
