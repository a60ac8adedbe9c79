/*
 * Expands the symbols of an atlas's sheets into a map from address to symbol and variables. The
 * constructor pairs each combination of a sheet root with each top-level symbol; Declare
 * multiplies that by the symbol's own combinations, fills in defaults, drops what data-if excludes
 * and works out the address. Values from data-each and data-vars are set through Assign, which
 * relies on Find to see whether a variable names a variants table. The parts folder is held by
 * reference and must outlive the object.
 */
#include "tools/baker/AtlasSource.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/baker/Syntax.h"

namespace bellhop {

AtlasSource::AtlasSource(const std::filesystem::path& folder, const SheetFolder& parts)
    : parts_(parts), sheets_(folder) {
    for (const auto& sheet : sheets_.Sheets()) {
        const SheetNode root = sheet->Root();
        for (const Variables& sheetVariables : root.Blame([&] { return Combinations(root, {}); })) {
            for (const pugi::xml_node child : root.xml.children("symbol")) {
                const SheetNode symbol = root.At(child);
                symbol.Blame([&] { Declare(symbol, sheetVariables); });
            }
        }
    }
}

SheetNode AtlasSource::Find(const SheetNode& place, const SheetId& id) const {
    if (const SheetNode own = place.sheet->Find(id)) {
        return own;
    }
    // Comparing sheet pointers tells which folder the place belongs to. An atlas sheet falls back
    // on the parts, and a part falls back on the atlas being read.
    const bool inParts = std::ranges::any_of(parts_.Sheets(), [&](const auto& s) { return s.get() == place.sheet; });
    const SheetNode near = (inParts ? parts_ : sheets_).Find(id);
    return near ? near : (inParts ? sheets_ : parts_).Find(id);
}

Variables AtlasSource::WithVars(const SheetNode& element, Variables variables) const {
    for (const std::string& entry : SplitList(element.xml.attribute("data-vars").value(), ";")) {
        const auto [name, value] = SplitPair(entry, '=');
        if (name.empty() || entry.find('=') == std::string::npos) {
            element.Fail(fmt::format("expected name=value in data-vars, found \"{}\"", entry));
        }
        // Entries are applied from left to right, so a value can use variables that an earlier
        // entry has set.
        Assign(element, name, Substitute(value, variables), variables);
    }
    return variables;
}

Variables AtlasSource::WithDefaults(const SheetNode& element, Variables variables) const {
    for (const std::string& entry : SplitList(element.xml.attribute("data-vars").value(), ";")) {
        const auto [name, value] = SplitPair(entry, '=');
        if (!variables.contains(name)) {
            // Assign works on a copy because a variants table may bring attributes that are
            // already set. merge then takes over only the missing keys: with size=3 set, a default
            // style whose row has size=5 and tone=red adds style and tone, and size stays 3.
            Variables defaults = variables;
            Assign(element, name, Substitute(value, variables), defaults);
            variables.merge(defaults);
        }
    }
    return variables;
}

void AtlasSource::Declare(const SheetNode& symbol, const Variables& sheetVariables) {
    const SheetNode root = symbol.sheet->Root();
    const std::string prefixed =
        std::string(root.xml.attribute("data-prefix").value()) + symbol.xml.attribute("id").value();
    // Without a data-address the address is prefix plus id: prefix "ui/" and id "ok" give "ui/ok".
    const std::string pattern = symbol.xml.attribute("data-address").as_string(prefixed.c_str());
    if (!symbol.xml.attribute("id") && !symbol.xml.attribute("data-address")) {
        symbol.Fail("a symbol needs an id or a data-address");
    }
    for (const Variables& chosen : Combinations(symbol, sheetVariables)) {
        // The symbol's defaults go in first, so they win over those of the sheet root.
        const Variables variables = WithDefaults(root, WithDefaults(symbol, chosen));
        if (!Holds(symbol.xml.attribute("data-if").value(), variables)) {
            continue;
        }
        const std::string address = Substitute(pattern, variables);
        const auto [first, added] = sprites_.emplace(address, SpriteSource{symbol, variables});
        // The address must differ between combinations: if a symbol lists two sizes but its
        // pattern does not mention the size, the second one fails here.
        if (!added) {
            symbol.Fail(fmt::format("address \"{}\" is already used at {}", address, first->second.symbol.Where()));
        }
    }
}

std::vector<Variables> AtlasSource::Combinations(const SheetNode& element, const Variables& base) const {
    // Each entry multiplies the list: two values, then three, give six combinations, with the last
    // entry varying fastest. An entry that yields no values leaves no combinations at all.
    std::vector<Variables> combinations{base};
    for (const std::string& entry : SplitList(element.xml.attribute("data-each").value(), ";")) {
        const auto [name, list] = SplitPair(entry, '=');
        std::vector<Variables> extended;
        for (const Variables& earlier : combinations) {
            // A bare name stands for the rows of the variants table with that name. A written list
            // is substituted for each earlier combination, so it can depend on a choice made
            // further left.
            const auto values = list.empty() ? VariantNames(element, name) : ExpandValues(Substitute(list, earlier));
            for (const std::string& value : values) {
                Assign(element, name, value, extended.emplace_back(earlier));
            }
        }
        combinations = std::move(extended);
    }
    return combinations;
}

std::vector<std::string> AtlasSource::VariantNames(const SheetNode& place, const std::string& table) const {
    const SheetNode variants = Find(place, {SheetId::Kind::Variants, table});
    if (!variants) {
        place.Fail(fmt::format("there is no <variants id=\"{}\">", table));
    }
    std::vector<std::string> names;
    for (const pugi::xml_node variant : variants.xml.children("variant")) {
        names.emplace_back(variant.attribute("name").value());
    }
    return names;
}

void AtlasSource::Assign(const SheetNode& place, const std::string& name, const std::string& value,
                         Variables& variables) const {
    variables[name] = value;
    const SheetNode variants = Find(place, {SheetId::Kind::Variants, name});
    if (!variants) {
        return;
    }
    const pugi::xml_node variant = variants.xml.find_child_by_attribute("variant", "name", value.c_str());
    if (!variant) {
        place.Fail(fmt::format("the variants at {} have no \"{}\"", variants.Where(), value));
    }
    // The table's own attributes are the defaults of its variants.
    for (const pugi::xml_node row : {variants.xml, variant}) {
        for (const pugi::xml_attribute attribute : row.attributes()) {
            const std::string key = attribute.name();
            if (key != "id" && key != "name") {
                // The table's row is read before the variant's, so the variant overrides it, and a
                // value can use attributes set just before. The key is stored directly, not
                // through Assign, so it does not pull in a further table of its own name.
                variables[key] = variants.At(row).Blame([&] { return Substitute(attribute.value(), variables); });
            }
        }
    }
}

}  // namespace bellhop
