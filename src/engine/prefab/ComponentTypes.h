#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// The components that prefabs can name.
class ComponentTypes : public Service<ComponentTypes> {
public:
    template <class T>
    void Add(std::string name) {
        factories_[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// A new component of that type; null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const {
        const auto found = factories_.find(name);
        return found == factories_.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> factories_;
};

}  // namespace bellhop
