#pragma once

#include <memory>

namespace bellhop {

/// Tells whether one life of a Tracked object is still going on. An empty token counts as ended.
class LifeToken {
public:
    LifeToken() = default;

    bool Alive() const { return !life_.expired(); }

private:
    friend class Tracked;
    explicit LifeToken(const std::shared_ptr<char>& life) : life_(life) {}

    std::weak_ptr<char> life_;
};

/// The base of everything that a Weak handle can point to or a Callback can be bound to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    LifeToken Life() const { return LifeToken(life_); }
    bool Alive() const { return life_ != nullptr; }

    /// Empties every handle and silences every callback ahead of the object's deletion.
    void EndLife() { life_.reset(); }

    /// Starts a new generation, as a pooled object does: handles and callbacks made so far no longer reach it.
    void RenewLife() { life_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace bellhop
