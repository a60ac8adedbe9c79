#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"

namespace bellhop {

class Label;
class SpineAniHandle;
class ZButton;
struct LevelItemConf;

/// A booster's button. In the HUD a tap fires the booster; in a pop-up it selects it, and the pop-up applies it.
class LevelItem : public Component {
public:
    /// "itemId" is the row of "levelitem"; "timeItem" the timed item that makes the booster free for a while.
    void Read(const Element& fields) override;

    /// Shows the booster as it stands, for the window of that name. A selection that was not applied is forgotten.
    void UpdateData(std::string_view pn);

    /// Puts the booster in force if it is selected and not in force yet, and answers whether it did.
    bool AddUesItem();

    void UpdateSelectStatus(bool select);
    bool Selected() const { return selected_; }

    /// The inventory item that one use takes.
    int ItemTaken() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool InHud() const;
    bool IsFree() const { return free_; }
    int Held() const;

    void UpdateNum();
    void UpdateTime();
    /// Ticks the booster that the guide is introducing.
    void DoFoGuide();
    void UpdateReconmendTip();
    void PlaySpine();

    void OnSelect();
    void Fire();
    void OfferShop();

    int itemId_ = 0;
    int timeItem_ = 0;
    /// Null, and the widget hidden, when the table has no such row.
    const LevelItemConf* conf_ = nullptr;

    ZButton* btnItem_ = nullptr;
    SpineAniHandle* aniHandle_ = nullptr;
    Node* objSelected_ = nullptr;
    Node* objLock_ = nullptr;
    Node* objNum_ = nullptr;
    Node* objAdd_ = nullptr;
    Node* objReconmmendTip_ = nullptr;
    Label* txtNum_ = nullptr;
    Label* txtTime_ = nullptr;

    std::string parentName_;
    bool selected_ = false;
    bool unlock_ = false;
    /// A free period ran when the booster was last shown. It outlasts the countdown, which stops when the widget hides.
    bool free_ = false;
    /// Ticks while a free period runs and the widget is shown.
    TimerData timerData_;
};

}  // namespace bellhop
