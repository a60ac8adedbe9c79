#include "framework/core/Singleton.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace bellhop {
namespace {

struct PublishedSingleton {
    std::unique_ptr<SingletonBase> object;
    SingletonBase** published;
};

std::vector<PublishedSingleton>& SingletonRegistry() {
    // Never destroyed: when the process exits, the engine services that a destructor might use are gone.
    static auto& registry = *new std::vector<PublishedSingleton>();
    return registry;
}

}  // namespace

void Singletons::Build(Slot& slot, SingletonBase* (*create)(), const std::type_info& type) {
    if (slot.building) {
        throw std::logic_error(std::string("a singleton was asked for while it was being built: ") + type.name());
    }
    slot.building = true;
    std::unique_ptr<SingletonBase> object;
    try {
        object.reset(create());
        object->Init();
    } catch (...) {
        slot.building = false;
        throw;
    }
    slot = {object.get(), false};
    SingletonRegistry().push_back({std::move(object), &slot.instance});
}

void Singletons::Reset() {
    auto& registry = SingletonRegistry();
    for (const PublishedSingleton& entry : registry) {
        entry.object->EndLife();
    }
    // A destructor may bring another singleton back, which is then destroyed in its turn.
    while (!registry.empty()) {
        const PublishedSingleton newest = std::move(registry.back());
        registry.pop_back();
        *newest.published = nullptr;
    }
}

}  // namespace bellhop
