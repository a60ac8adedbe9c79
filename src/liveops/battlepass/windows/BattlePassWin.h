#pragma once

#include <string>

#include "ui/widgets/PrefabSlot.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class BattlePassMain;

/// The battle pass's screen: the season's backdrop, and the host of its panels. Argument, if any: the name of a panel
/// to go on to.
class BattlePassWin : public WindowBase {
public:
    BattlePassWin() : WindowBase(WinType::Main, AfterHide::Dispose) {}

    /// The window while it is on show, or null.
    static BattlePassWin* Shown();

    /// Brings the main panel to the front, loading it the first time.
    void ShowMain();
    void ShowGoldWin();
    /// The list's last cell has come into view; the chest moves into that node of it.
    void OnEndCellShow(Node& endCell);

protected:
    void OnShow() override;
    void OnHideAniComplate() override;

private:
    void OnMainLoaded(Node& panel);
    void PlaceChest();

    PrefabSlot mainSlot_;
    PrefabSlot objEndCell_;
    Weak<BattlePassMain> main_;
    Weak<Node> endCell_;
    std::string autoOpenChild_;
};

}  // namespace bellhop
