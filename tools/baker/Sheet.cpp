/*
 * Parses SVG sheets and finds their elements by kind and id, within one sheet or across a folder.
 * A Sheet keeps its source text beside the parsed document, because messages turn an element's
 * offset into a line number. Index fills the id map during construction, and both Find methods
 * return an empty SheetNode for an unknown id. A SheetNode points back to its Sheet, which must
 * stay alive and in place while the node is used.
 */
#include "tools/baker/Sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/baker/Files.h"

namespace bellhop {

SheetId::Kind SheetNode::Kind() const {
    for (const char* tag : {"linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker"}) {
        if (Is(tag)) {
            return SheetId::Kind::Paint;
        }
    }
    return Is("variants") ? SheetId::Kind::Variants : SheetId::Kind::Shape;
}

std::string SheetNode::Where() const {
    return sheet->Where(xml.offset_debug());
}

void SheetNode::Fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}: {}", Where(), message));
}

Sheet::Sheet(std::filesystem::path file) : file_(std::move(file)), text_(ReadWholeFile(file_)) {
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result) {
        throw std::runtime_error(fmt::format("{}: {}", Where(result.offset), result.description()));
    }
    if (!Root().Is("svg")) {
        Root().Fail("a sheet starts with <svg>");
    }
    Index(Root().xml);
}

SheetNode Sheet::Find(const SheetId& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? SheetNode{} : SheetNode{this, found->second};
}

std::string Sheet::Where(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return fmt::format("{}:{}", file_.string(), std::count(text_.begin(), end, '\n') + 1);
}

void Sheet::Index(pugi::xml_node node) {
    const SheetNode element{this, node};
    if (const std::string id = node.attribute("id").value(); !id.empty()) {
        const auto [first, added] = ids_.emplace(SheetId{element.Kind(), id}, node);
        if (!added) {
            element.Fail(fmt::format("id \"{}\" is already used at {}", id, element.At(first->second).Where()));
        }
    }
    // The element itself is indexed, but the ids below it are not, so they may repeat.
    if (element.Is("variants")) {
        return;
    }
    for (const pugi::xml_node child : node.children()) {
        Index(child);
    }
}

SheetFolder::SheetFolder(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : SortedEntries(folder)) {
        if (file.extension() == ".svg") {
            // Held by pointer, so that a growing vector does not move a sheet that nodes point to.
            sheets_.push_back(std::make_unique<Sheet>(file));
        }
    }
}

SheetNode SheetFolder::Find(const SheetId& id) const {
    SheetNode first;
    for (const auto& sheet : sheets_) {
        const SheetNode found = sheet->Find(id);
        // The search goes on after a match to notice a second one. An invalid_argument lets a
        // surrounding Blame add the place that asked.
        if (found && first) {
            throw std::invalid_argument(fmt::format("\"{}\" could be {} or {}", id.name, first.Where(), found.Where()));
        }
        if (found) {
            first = found;
        }
    }
    return first;
}

}  // namespace bellhop
