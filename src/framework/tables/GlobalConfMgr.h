#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/tables/GlobalId.h"
#include "framework/tables/TableManager.h"
#include "framework/time/DateTime.h"

namespace bellhop {

/// A row of the table "global".
struct GlobalConf {
    int id = 0;
    std::string param;

    void SetProperty(TableRow& row) { row.Read(id, param); }
};

/// The tuning numbers that belong to no feature's own table. A row is parsed at its first use. One that is missing,
/// malformed or too short logs an error and reads as zeros, so a list always has the elements that its getter names.
class GlobalConfMgr : public TableManager<GlobalConf, GlobalConfMgr> {
public:
    using Ints = std::vector<int>;
    using LevelsByWindow = std::map<std::string, Ints, std::less<>>;

    std::string_view TableName() const override { return "global"; }

    // Any row, by its GlobalId.
    const std::string& GetText(int id);
    int GetInt(int id);
    float GetFloat(int id);
    const Ints& GetInts(int id, std::size_t atLeast = 0);
    const std::vector<float>& GetFloats(int id, std::size_t atLeast = 0);
    const std::vector<std::string>& GetTexts(int id, char separator = ',');
    const std::vector<Ints>& GetRecords(int id, char separator = '|');

    // Level play. Actor, wait and target types are given by their numbers.
    const std::string& GetReLiveAdd() { return GetText(GlobalId::ReLiveAdd); }
    const Ints& GetReLiveCost(int costtp);
    const Ints& GetDefultMoneyReliveLevel() { return GetInts(GlobalId::MoneyReliveLevel, 3); }
    const Ints& GetMoneyReliveCost() { return GetInts(GlobalId::MoneyReliveCost, 2); }
    float GetGuestSpeed() { return GetFloat(GlobalId::GuestSpeed); }
    float GetCharacterSpeed(int actorType);
    float GetMoveSpeedRate() { return GetFloat(GlobalId::MoveSpeedRate); }
    float GetMakeSpeedRate() { return GetFloat(GlobalId::MakeSpeedRate); }
    /// These two draw a new time on every call, from the level's own chance.
    float GetGuestWakeTime() { return Draw(GlobalId::GuestWakeTime); }
    float GetGuestWaitInRoomTime() { return Draw(GlobalId::GuestWaitInRoomTime); }
    float GetGuestAniTime(std::string_view aniName);
    int GetMaxOrderNum() { return GetInt(GlobalId::MaxOrderNum); }
    int GetPatienceGold(int waitType);
    const std::vector<float>& GetWaitTimeGear() { return GetFloats(GlobalId::WaitTimeGear, 2); }
    /// In seconds.
    float GetSteamerAddTime();
    int GetTargetUnlockLevel(int targetTpye);
    const Ints& GetFightDoubleGoldCondition() { return GetInts(GlobalId::FightDoubleGoldCondition, 3); }
    bool CheckNoDoubleGoldLevel(int level);
    bool NotShowTargetWin(int curLevel);
    bool NotShowLevelDataWin(int curLevel);

    // Hub and currencies.
    /// The cap, and the minutes that one point takes.
    const Ints& GetEnergy() { return GetInts(GlobalId::Energy, 2); }
    int GetSpeedUpCost() { return GetInt(GlobalId::SpeedUpCost); }
    int GetExpressShortenTime() { return GetInt(GlobalId::ExpressShortenTime); }
    const std::string& GethotelProfit() { return GetText(GlobalId::HotelProfit); }
    const std::string& GetDiamondChangeGold() { return GetText(GlobalId::DiamondChangeGold); }
    int GetOpenUpAndLevel(int tp);
    /// The levels at which a window must not open by itself.
    const LevelsByWindow& NotAutoWinWithLevel();
    DateTime CycleActivityStartDay();
    int CycleActivityDays() { return GetInt(GlobalId::CycleActivityDays); }
    /// The diamonds of a free gift and the seconds until the next; null when there is no such gift.
    const Ints* GetCurFreeGiftCfg(int idx);
    int SpurTicketPrice() { return GetInts(GlobalId::SpurTicket, 2)[0]; }
    int MaxSpurTicket() { return GetInts(GlobalId::SpurTicket, 2)[1]; }

    // Shop.
    const std::string& GetWatchAdRewardr() { return GetText(GlobalId::WatchAdReward); }
    const Ints& GetShopItemNum() { return GetInts(GlobalId::ShopItemNum, 3); }
    const std::vector<std::string>& GetNewPlayerGiftEndTime() { return GetTexts(GlobalId::NewPlayerGiftEndTime, '|'); }
    const Ints& GetSavingDiamondAddNum() { return GetInts(GlobalId::SavingDiamondAddNum, 2); }
    const Ints& GetSavingBuyDiamondNum() { return GetInts(GlobalId::SavingBuyDiamondNum, 2); }
    const Ints& GetSavingRandomTime() { return GetInts(GlobalId::SavingRandomTime, 2); }
    int GetSavingLifeTime() { return GetInt(GlobalId::SavingLifeTime); }
    int GetSavingBuyId() { return GetInt(GlobalId::SavingBuyId); }
    int GetFirstGetDiamon() { return GetInt(GlobalId::SavingFirstDiamonds); }

    // Recurring events.
    const Ints& GetInitialDress() { return GetInts(GlobalId::InitialDress, 2); }
    const Ints& GetWinStreakConf() { return GetInts(GlobalId::WinStreak, 3); }
    const std::string& GetPassLevelGift() { return GetText(GlobalId::PassLevelGift); }
    const std::vector<std::string>& GetWeekDailyReward() { return GetTexts(GlobalId::WeekDailyReward); }
    const Ints& GetBattlePassScore(int mode);
    const Ints& GetBattlePassLvScore() { return GetInts(GlobalId::BattlePassLvScore, 1); }
    const Ints& GetBattlePassBuyLv(int index);

private:
    /// The row as a T, which `parse(text, value)` makes at the first call.
    template <class T, class Parse>
    T& Cached(int id, Parse parse);
    template <class T>
    T& Parsed(int id, std::string_view separators = {});

    const Ints& Record(int id, char separator, int index, std::size_t atLeast);
    float Draw(int id);

    std::map<std::pair<int, std::type_index>, std::any> parsed_;
    std::map<std::size_t, Ints> zeros_;
};

}  // namespace bellhop
