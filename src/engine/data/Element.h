#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ease.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace bellhop {

/// A line of a content file.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "file:line"
    std::string ToString() const;
};

/// Turn an attribute's text into a value; false when it does not have that form. Lists are separated by commas, and a
/// list of vectors by white space. A single number serves for both axes of a vector and all four sides of insets.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Insets& value);
bool ParseValue(std::string_view text, Color& value);
bool ParseValue(std::string_view text, Ease& value);
bool ParseValue(std::string_view text, std::vector<int>& value);
bool ParseValue(std::string_view text, std::vector<float>& value);
bool ParseValue(std::string_view text, std::vector<std::string>& value);
bool ParseValue(std::string_view text, std::vector<Vec2>& value);

/// An element of an XML content file. It knows where it was written, so every complaint names the file and the line,
/// and it knows which attributes were read, so a misspelt one does not pass unnoticed.
class Element {
public:
    struct Attribute {
        std::string name;
        std::string value;
        SourceLine source;
        mutable bool read = false;
    };

    /// The root element of a document. Throws ContentError.
    static Element Parse(std::string_view xml, std::string fileName);

    bool Has(std::string_view name) const { return FindAttribute(name) != nullptr; }

    /// Sets `value` when the attribute is there and answers whether it is. Throws ContentError when it is malformed.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const Attribute* attribute = Take(name);
        if (attribute && !ParseValue(attribute->value, value)) {
            FailValue(*attribute);
        }
        return attribute != nullptr;
    }

    /// The same for an attribute that names one of a few choices.
    template <class T>
    bool Read(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const Attribute* attribute = Take(name);
        if (!attribute) {
            return false;
        }
        for (const auto& [choiceName, choice] : choices) {
            if (choiceName == attribute->value) {
                value = choice;
                return true;
            }
        }
        FailValue(*attribute);
    }

    /// The attribute's value, or `fallback` when it is not there.
    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        Read(name, fallback);
        return fallback;
    }

    /// The value of an attribute that must be there.
    template <class T = std::string>
    T Require(std::string_view name) const {
        T value{};
        if (!Read(name, value)) {
            Fail("needs the attribute \"" + std::string(name) + '"');
        }
        return value;
    }

    /// The child elements with that tag, in order.
    std::vector<const Element*> Children(std::string_view childTag) const;

    /// Throws a ContentError that names this element.
    [[noreturn]] void Fail(std::string_view message) const;

    /// Throws a ContentError for the first attribute, here or below, that nothing has read.
    void RejectUnread() const;

    /// Takes over the attributes of `other`, in place of any of the same name.
    void Override(const Element& other);

    /// Removes an attribute and answers its text.
    std::optional<std::string> Extract(std::string_view name);

    std::string tag;
    std::string text;
    SourceLine source;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

private:
    const Attribute* FindAttribute(std::string_view name) const;
    const Attribute* Take(std::string_view name) const;
    std::string Describe() const;
    [[noreturn]] void FailValue(const Attribute& attribute) const;
};

}  // namespace bellhop
