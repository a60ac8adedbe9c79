#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "tools/baker/AtlasSource.h"

namespace bellhop {

/// Turns the recipe of one sprite into a standard SVG document: variables are put in, every `<use>` is replaced by what
/// it names, and the gradients, patterns, clips and filters in use are copied along.
class SvgComposer {
public:
    explicit SvgComposer(const AtlasSource& atlas) : atlas_(atlas) {}

    std::string Compose(const SpriteSource& sprite);

private:
    void Copy(const SheetNode& element, const Variables& variables, pugi::xml_node parent);
    void CopyChildren(const SheetNode& element, const Variables& variables, pugi::xml_node parent);
    void CopyAttributes(const SheetNode& element, const Variables& variables, pugi::xml_node target);
    void Inline(const SheetNode& use, const Variables& variables, pugi::xml_node parent);
    SpriteSource Resolve(const SheetNode& use, const Variables& variables) const;
    std::string ImportReferences(const SheetNode& place, std::string value, const Variables& variables);
    /// Copies a gradient or the like into the document and returns its id there.
    std::string Import(const SheetNode& place, const std::string& id, const Variables& variables);

    const AtlasSource& atlas_;
    pugi::xml_document document_;
    pugi::xml_node defs_;
    /// A definition may look different under other variables, so it is imported once for each set.
    std::map<std::pair<pugi::xml_node, Variables>, std::string> imported_;
    int depth_ = 0;
};

}  // namespace bellhop
