#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Service.h"

namespace bellhop {

/// A stream of numbers left to chance. The same seed gives the same numbers with every compiler and library.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : state_(seed) {}

    /// Starts the numbers again from a seed, as a new run with that seed would.
    void Reseed(std::uint64_t seed) { state_ = seed; }

    /// A whole number from `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);

    /// A number from `min` up to but not including `max`.
    float Range(float min, float max);

    /// A valid index into a container that is not empty.
    template <class Container>
    std::size_t Index(const Container& container) {
        return static_cast<std::size_t>(Range(0, static_cast<int>(container.size())));
    }

    template <class Container>
    void Shuffle(Container& container) {
        for (int last = static_cast<int>(container.size()) - 1; last > 0; --last) {
            std::swap(container[last], container[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The game's random source: one stream for everything, and one of its own for what a level's play leaves to chance.
/// The hub's features draw on their own clocks while a level runs; as they draw from the other stream, a level with
/// the same seed plays the same however long the game ran before it.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : everything_(seed), level_(LevelSeed(seed)) {}

    /// Starts both streams again from a seed, as a new run with that seed would.
    void Reseed(std::uint64_t seed) {
        everything_.Reseed(seed);
        level_.Reseed(LevelSeed(seed));
    }

    /// What a level's play leaves to chance draws from this stream alone.
    static Chance& Level() { return Get().level_; }

    static int Range(int min, int max) { return Get().everything_.Range(min, max); }
    static float Range(float min, float max) { return Get().everything_.Range(min, max); }
    template <class Container>
    static std::size_t Index(const Container& container) {
        return Get().everything_.Index(container);
    }
    template <class Container>
    static void Shuffle(Container& container) {
        Get().everything_.Shuffle(container);
    }

private:
    static std::uint64_t LevelSeed(std::uint64_t seed) { return ~seed; }

    Chance everything_;
    Chance level_;
};

}  // namespace bellhop
