#pragma once

#include <optional>

namespace bellhop {

struct TaskConf;

/// The player's progress on a daily task or an achievement. A daily task is like an achievement with a single star.
struct Task {
    /// The task as it was saved.
    static Task Load(const TaskConf& row);
    void Save() const;

    /// Stars count from 0.
    bool HasStar(int star) const;
    void MarkStar(int star);
    /// The first star that has not been claimed; nothing once all have.
    std::optional<int> NextStar() const;

    bool Done() const { return !NextStar(); }
    bool Claimable() const;

    /// Never null.
    const TaskConf* conf = nullptr;
    /// All that was fed to it, without a cap.
    int num = 0;
    /// A decimal digit for each star, the first in the units: 1 once claimed.
    int received = 0;
};

}  // namespace bellhop
