#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"

namespace bellhop {

class Args;

/// The windows that can open by themselves, each with the rule of the feature that owns it.
class AutoOpenEntries : public Singleton<AutoOpenEntries> {
public:
    /// Opens the window if it is due, and answers whether it did. It is asked only while the hub is at rest.
    using Entry = std::function<bool()>;

    void Add(std::string_view name, Entry entry);

    /// False for a name without an entry.
    bool TryOpen(std::string_view name) const;

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

/// After login and after each level, asks the entries in the order of the global table, and waits for each window
/// that opens to close again. "AutoPopEnd" follows the last.
class AutoOpenQueue : public Tracked {
public:
    AutoOpenQueue();

    /// Starts the series after login or a level; otherwise only resumes one that was interrupted.
    void StartAutoOpen();
    bool AutoOpening() const { return autoOpening_; }

    /// Gives the series up, without "AutoPopEnd".
    void Stop() { autoOpening_ = false; }
    /// Makes the first entry the next to be asked.
    void Rewind() { nextWinIndex_ = 0; }

private:
    void OnWinHide(const Args& args);
    void StepNextFrame();
    bool CanAsk() const;
    void AutoOpenNextWin();
    void AutoPopEnd();

    std::size_t nextWinIndex_ = 0;
    bool autoOpening_ = false;
};

}  // namespace bellhop
