#pragma once

#include "ui/widgets/PrefabSlot.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

/// Shows what the saving pot holds. It sends the player to a level while that is too little, and then sells it.
class SavingPotWin : public WindowBase {
public:
    SavingPotWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;
    void SecondsUpdate() override;

private:
    void ShowAmount();
    void ShowInvitation();
    void ShowOffer();
    void OnClickAction();
    void OnPayEnd(const Args& args);

    Node* btnAction_ = nullptr;
    Node* redPig_ = nullptr;
    PrefabSlot goldenPig_;
};

}  // namespace bellhop
