#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Service.h"

namespace bellhop {

/// The one random source. The same seed gives the same numbers with every compiler and library.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Starts the numbers again from a seed, as a new run with that seed would.
    void Reseed(std::uint64_t seed) { state_ = seed; }

    /// A whole number from `min` up to but not including `max`; `min` when that range is empty.
    static int Range(int min, int max);

    /// A number from `min` up to but not including `max`.
    static float Range(float min, float max);

    /// A valid index into a container that is not empty.
    template <class Container>
    static std::size_t Index(const Container& container) {
        return static_cast<std::size_t>(Range(0, static_cast<int>(container.size())));
    }

    template <class Container>
    static void Shuffle(Container& container) {
        for (int last = static_cast<int>(container.size()) - 1; last > 0; --last) {
            std::swap(container[last], container[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace bellhop
