#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bellhop {

/// The names of an enumeration's values, which count up from `first`. A number that is no value has an empty name.
template <class Enum, std::size_t Count>
class EnumNames {
public:
    template <class... Names>
    constexpr EnumNames(Enum first, Names... names) : first_(static_cast<int>(first)), names_{names...} {}

    constexpr std::string_view NameOf(Enum value) const {
        const auto index = static_cast<std::size_t>(static_cast<int>(value) - first_);
        return index < Count ? names_[index] : std::string_view();
    }

    constexpr bool Parse(std::string_view name, Enum& value) const {
        for (std::size_t index = 0; index < Count; ++index) {
            if (!name.empty() && names_[index] == name) {
                value = static_cast<Enum>(first_ + static_cast<int>(index));
                return true;
            }
        }
        return false;
    }

private:
    int first_;
    std::array<std::string_view, Count> names_;
};

template <class Enum, class... Names>
EnumNames(Enum, Names...) -> EnumNames<Enum, sizeof...(Names)>;

}  // namespace bellhop
