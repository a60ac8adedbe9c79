#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace bellhop {

/// The positional arguments of an event or a window: `Args{true, 5, "name"}`, read with `args.Get<int>(1)`.
/// Whole numbers and enumerators are kept as int, fractions as float and texts as std::string; `nullptr` is nothing.
/// Any other copyable value is kept as it is and read by its exact type; pass objects as Weak handles.
class Args {
public:
    class Value {
    public:
        template <class T>
        requires(!std::is_same_v<T, Args> && !std::is_same_v<T, Value>) Value(T value) {
            if constexpr (std::is_constructible_v<std::string, T> && !std::is_null_pointer_v<T>) {
                held_ = std::string(std::move(value));
            } else if constexpr (!std::is_null_pointer_v<T>) {
                held_ = static_cast<Stored<T>>(std::move(value));
            }
        }

    private:
        friend class Args;
        std::any held_;
    };

    Args() = default;
    Args(std::initializer_list<Value> values) : values_(values) {}

    void Add(Value value) { values_.push_back(std::move(value)); }
    std::size_t Size() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }

    /// Whether there is something at that position.
    bool Has(std::size_t index) const { return index < values_.size() && values_[index].held_.has_value(); }

    template <class T>
    bool Is(std::size_t index) const {
        return Has(index) && values_[index].held_.type() == typeid(Stored<T>);
    }

    /// An argument that must be there. A wrong type or position logs an error and gives the type's default.
    template <class T>
    T Get(std::size_t index) const {
        return Read(index, T{});
    }

    /// An optional argument. A wrong type is still an error.
    template <class T>
    T GetOr(std::size_t index, T fallback) const {
        return Has(index) ? Read(index, std::move(fallback)) : fallback;
    }
    std::string GetOr(std::size_t index, const char* fallback) const { return GetOr<std::string>(index, fallback); }

private:
    template <class T>
    using Stored = std::conditional_t<std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>), int,
                                      std::conditional_t<std::is_floating_point_v<T>, float, T>>;

    template <class T>
    T Read(std::size_t index, T fallback) const {
        if (Is<T>(index)) {
            return static_cast<T>(std::any_cast<const Stored<T>&>(values_[index].held_));
        }
        if constexpr (std::is_floating_point_v<T>) {
            if (Is<int>(index)) {
                return static_cast<T>(Get<int>(index));
            }
        }
        ReportMismatch(index, typeid(T));
        return fallback;
    }

    void ReportMismatch(std::size_t index, const std::type_info& wanted) const;

    std::vector<Value> values_;
};

}  // namespace bellhop
