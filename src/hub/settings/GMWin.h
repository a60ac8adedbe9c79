#pragma once

#include <optional>

#include "ui/window/WindowBase.h"

namespace bellhop {

/// The testers' tools: jump to a level, grant items, switch videos off, win the running level.
class GMWin : public WindowBase {
public:
    GMWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    /// Nothing when the input does not hold a whole number.
    std::optional<int> NumberIn(std::string_view input) const;
    void Grant(std::optional<int> itemId, std::string_view amountInput) const;
    void OnClickSkipLevel();
};

}  // namespace bellhop
