#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

class Sheet;

/// Each kind of element has names of its own, so a sprite "sky" may be filled with the gradient "sky".
struct SheetId {
    /// A paint is what `url(#id)` names: a gradient, pattern, clip path, mask, filter or marker.
    enum class Kind { Shape, Paint, Variants };

    Kind kind;
    std::string name;

    auto operator<=>(const SheetId&) const = default;
};

/// An element together with the file that it stands in.
struct SheetNode {
    const Sheet* sheet = nullptr;
    pugi::xml_node xml;

    explicit operator bool() const { return !xml.empty(); }
    SheetNode At(pugi::xml_node other) const { return {sheet, other}; }
    bool Is(std::string_view tag) const { return tag == xml.name(); }
    SheetId::Kind Kind() const;
    /// "file:line", for messages.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Runs `work` and reports a malformed value that it meets as this element's fault.
    auto Blame(auto work) const {
        try {
            return work();
        } catch (const std::invalid_argument& error) {
            Fail(error.what());
        }
    }
};

/// One parsed SVG source file.
class Sheet {
public:
    explicit Sheet(std::filesystem::path file);

    SheetNode Root() const { return {this, document_.document_element()}; }
    SheetNode Find(const SheetId& id) const;
    std::string Where(std::ptrdiff_t offset) const;

private:
    void Index(pugi::xml_node node);

    std::filesystem::path file_;
    std::string text_;
    pugi::xml_document document_;
    std::map<SheetId, pugi::xml_node> ids_;
};

/// The sheets of one folder, which see each other's ids.
class SheetFolder {
public:
    explicit SheetFolder(const std::filesystem::path& folder);

    const std::vector<std::unique_ptr<Sheet>>& Sheets() const { return sheets_; }
    /// Throws when several sheets define the id.
    SheetNode Find(const SheetId& id) const;

private:
    std::vector<std::unique_ptr<Sheet>> sheets_;
};

}  // namespace bellhop
