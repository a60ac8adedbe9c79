#pragma once

#include <vector>

#include "level/windows/BonusCard.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class Confetti;
class JumpingNumberTextComponent;
struct LevelConf;

/// Celebrates a victory, which has paid the level's gold and its bonuses already, doubled on a hard level. This window
/// shows them and offers to double the lot for a video.
class FightResultWin : public WindowBase {
public:
    FightResultWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;
    void OnAdBack(bool result) override;

private:
    void ShowGoldIcons();
    void ShowBonuses();
    int BonusGold() const;
    static void AddGold(int num);
    static void ReportGold(int num, std::string_view detail);

    void ChangeGoldNumber(int start, int end);
    void After(float seconds, Action step);
    void ShowCostumeBonus();
    void OnGoldChanged();
    void OnDoubleChanged();
    void OfferDouble(bool offer);
    /// Rolls to the doubled number and doubles the bonuses shown.
    void ShowDouble();
    /// Doubles the payout and rolls to it. Answers the gold that it granted.
    int OnDoubleReward();

    void OnClickDouble();
    void OnClickNext();

    JumpingNumberTextComponent* jumpingNumberText_ = nullptr;
    Label* txtLevel_ = nullptr;
    Image* imgTopGold_ = nullptr;
    Confetti* coins_ = nullptr;
    /// In the order of HotelsConf::Reward.
    std::vector<BonusCard> bonuses_;
    Node* btnNext_ = nullptr;
    Node* btnDouble_ = nullptr;
    Node* objVideo_ = nullptr;
    Node* objFanbei_ = nullptr;
    Node* objDressedAdd_ = nullptr;
    /// Where Next stands when Double is beside it.
    float nextX_ = 0;

    int wonLevel_ = 0;
    /// Null when the table has no row for that level.
    const LevelConf* curLevelConf_ = nullptr;
    int levelGold_ = 0;
    /// What the staff's costumes added to the level's gold.
    int addGold_ = 0;
    bool doubled_ = false;
    TimerData stepTimer_;
};

}  // namespace bellhop
