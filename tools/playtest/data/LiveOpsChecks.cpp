#include <algorithm>

#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/BattlePassConf.h"
#include "liveops/battlepass/PassLevelPack.h"
#include "liveops/comeback/ComeBackConf.h"
#include "liveops/winstreak/WinStreakConf.h"
#include "playtest/data/DataCheck.h"

namespace bellhop {

namespace {

void CheckSeason(DataCheck& check, const BattlePassConf& season) {
    check.Require(!season.freegift.empty() && season.goldgift.size() == season.freegift.size() + 1,
                  "the gold track must be one longer than the free one");
    check.Require(season.continuetime > 0, "a season lasts at least a day");
    check.Require(season.IsVariant() || BattlePassConfMgr::Instance().Find(season.id + BattlePassConf::kVariantOffset),
                  "the season has no variant row");
    check.RequireSprite(season.winbg);
    for (const auto* track : {&season.freegift, &season.goldgift}) {
        for (const std::string& pack : *track) {
            check.RequirePack(pack);
        }
    }
    for (const std::string_view panel : {"Main", "Rule", "Help", "BuyLv", "LastGift"}) {
        check.RequireAsset(fmt::format("Assets/Prefabs/Windows/BattlePass{}{}.prefab", panel, season.SeasonKey()));
    }
}

void CheckPassProducts(DataCheck& check) {
    check.Require(BattlePassCompontent::Instance().GoldPrice() > 0, "the gold track is not in the store");
    for (int index = 0; index < PassLevelPack::kOffered; ++index) {
        const PassLevelPack pack = PassLevelPack::At(index);
        check.Require(pack.levels > 0 && pack.Price() > 0, "a level pack is empty, or not in the store");
    }
}

void CheckStreak(DataCheck& check, const WinStreakConf& streak) {
    check.Require(std::ranges::is_sorted(streak.target), "the milestones must ascend");
    for (const std::string& pack : streak.giftId) {
        check.RequirePack(pack);
    }
}

void CheckComeBack(DataCheck& check) {
    const ComeBackConf conf = ComeBackConf::Read().value_or(ComeBackConf());
    check.Require(conf.totalPassLevelNum == 3, "the challenge's window is drawn for three levels");
    check.RequirePack(conf.comeBackGiftId);
    check.RequirePack(conf.passLevelGiftId);
}

}  // namespace

void CheckLiveOpsTables(DataCheck& check) {
    check.Table<BattlePassConfMgr>("battlepass", [&](const BattlePassConf& season) { CheckSeason(check, season); });
    check.File("the battle pass's products", [&] { CheckPassProducts(check); });
    check.Table<WinStreakConfMgr>("WinStreak", [&](const WinStreakConf& streak) { CheckStreak(check, streak); });
    check.File("the come-back event", [&] { CheckComeBack(check); });
}

}  // namespace bellhop
