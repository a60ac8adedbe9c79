/*
 * Checks the tables of the timed events and long-running rewards: battle pass, win streak,
 * come-back event, league, avatars, costumes, tasks and daily sign-in. Most checks go row by row
 * and follow each row's references to packs, items, sprites, texts and prefabs. Rules about a
 * table as a whole use a counter kept outside the row callback, or a separate step after the
 * table, so there the order of rows and of calls matters.
 */
#include <algorithm>

#include "framework/tables/GlobalConfMgr.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/feature/FunctionOpenConf.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemId.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/BattlePassConf.h"
#include "liveops/battlepass/PassLevelPack.h"
#include "liveops/comeback/ComeBackConf.h"
#include "liveops/dressed/DressedConf.h"
#include "liveops/head/HeadConf.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueRankConf.h"
#include "liveops/league/RankData.h"
#include "liveops/league/RoleNameConf.h"
#include "liveops/sign/SignConf.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/task/TaskConf.h"
#include "liveops/winstreak/WinStreakConf.h"
#include "playtest/data/DataCheck.h"
#include "shop/giftbag/UserPayConf.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/ItemDisplay.h"

namespace bellhop {

namespace {

void CheckSeason(DataCheck& check, const BattlePassConf& season) {
    // With 30 free gifts there must be 31 gold ones. The first test also keeps a season with both
    // tracks empty from passing.
    check.Require(!season.freegift.empty() && season.goldgift.size() == season.freegift.size() + 1,
                  "the gold track must be one longer than the free one");
    check.Require(season.continuetime > 0, "a season lasts at least a day");
    // A plain season needs a second row whose id is larger by `kVariantOffset`. The variant row
    // itself is exempt, or the chain would never end.
    check.Require(season.IsVariant() || BattlePassConfMgr::Instance().Find(season.id + BattlePassConf::kVariantOffset),
                  "the season has no variant row");
    check.RequireSprite(season.winbg);
    for (const auto* track : {&season.freegift, &season.goldgift}) {
        for (const std::string& pack : *track) {
            check.RequirePack(pack);
        }
    }
    // The season's `key()` is part of each file name, so a new season needs its own five prefabs,
    // or a key that already has them.
    for (const std::string_view panel : {"Main", "Rule", "Help", "BuyLv", "LastGift"}) {
        check.RequireAsset(fmt::format("Assets/Prefabs/Windows/BattlePass{}{}.prefab", panel, season.key()));
    }
}

void CheckPassProducts(DataCheck& check) {
    // The prices come from the store, so a price of 0 or less counts as not being on sale.
    check.Require(BattlePassCompontent::Instance().GoldPrice() > 0, "the gold track is not in the store");
    for (int index = 0; index < PassLevelPack::kOffered; ++index) {
        const PassLevelPack pack = PassLevelPack::At(index);
        check.Require(pack.levels > 0 && pack.Price() > 0, "a level pack is empty, or not in the store");
    }
}

void CheckStreak(DataCheck& check, const WinStreakConf& streak) {
    // `is_sorted` lets equal neighbours pass: 3, 5, 5 is accepted, 5, 3 is not.
    check.Require(std::ranges::is_sorted(streak.target), "the milestones must ascend");
    for (const std::string& pack : streak.giftId) {
        check.RequirePack(pack);
    }
}

void CheckComeBack(DataCheck& check) {
    // If the settings cannot be read, a default-constructed `ComeBackConf` takes their place and
    // is held to the same rules.
    const ComeBackConf conf = ComeBackConf::Read().value_or(ComeBackConf());
    check.Require(conf.totalPassLevelNum == 3, "the challenge's window is drawn for three levels");
    check.RequirePack(conf.comeBackGiftId);
    check.RequirePack(conf.passLevelGiftId);
}

void CheckContest(DataCheck& check, const GatherConf& contest) {
    // The comparison leans on the order of the enum: a target declared before `MatchKey` is
    // refused, so moving its values changes what passes here.
    check.Require(contest.target >= TargetTpye::MatchKey, "a contest collects matched keys, likes or smiles");
    check.RequirePack(contest.TicketPack());
    for (const std::string& sprite : contest.res) {
        check.RequireSprite(sprite);
    }
    for (const int text : contest.language) {
        check.RequireText(text);
    }
    for (const std::string& pack : contest.allScoreGifts) {
        check.RequirePack(pack);
        const GiftPackConf* row = GiftPackConfMgr::Instance().Find(pack);
        // A pack without a row is left to `RequirePack` above, so that this line speaks about the
        // icon alone.
        check.Require(!row || row->icon.starts_with("chest_"), "the bar can only show a collective reward as a chest");
    }
    for (const LeagueRankConf& tier : LeagueRankConfMgr::Instance().GetAllModel()) {
        // Every contest must fit every tier, as any pair may meet. One place in a tier is the
        // player's, so the robots number `rankcount - 1`: with 5 resting and 4 leading, a tier of
        // 10 is just large enough and one of 9 fails.
        check.Require(contest.rankrobot.resting + contest.rankrobot.leaders < tier.rankcount,
                      "a tier has fewer robots than rest and lead");
    }
}

void CheckTier(DataCheck& check, const LeagueRankConf& tier) {
    check.RequireSprite(tier.icon);
    check.Require(!tier.name.empty(), "it has no name");
    // Equal values fail too, since one rank cannot be on both sides.
    check.Require(tier.uplv < tier.downlv, "promotion and demotion overlap");
    // The emptiness test must come first, as `back()` of an empty vector is undefined. In a tier
    // of 30 the last entry must be at least 30, or the lowest ranks would be left out.
    check.Require(!tier.giftRanks.empty() && tier.giftRanks.back() >= tier.rankcount, "every rank needs a pack");
    for (const std::string& pack : tier.rankgifts) {
        check.RequirePack(pack);
    }
    // One name fewer than the tier's size is drawn, because the player fills the remaining place.
    // A shorter answer means that the pool has run out.
    const auto names = RoleNameConfMgr::Instance().RandomNames(tier.rankcount - 1, RankData::MyName);
    check.Require(std::ssize(names) == tier.rankcount - 1, "there are too few names for its robots");
}

void CheckLeague(DataCheck& check) {
    int contests = 0;
    check.Table<GatherConfMgr>("gather", [&](const GatherConf& contest) {
        // The counter lives outside the callback and goes up with each row. After a gap all later
        // rows fail as well: ids 1, 2, 4, 5 are held against 1, 2, 3, 4, so the last two are
        // reported.
        check.Require(contest.id == ++contests, "the ids must count from 1");
        CheckContest(check, contest);
    });
    int tiers = 0;
    check.Table<LeagueRankConfMgr>("leaguerank", [&](const LeagueRankConf& tier) {
        check.Require(tier.id == ++tiers, "the ids must count from 1");
        CheckTier(check, tier);
    });
    check.Table<RoleNameConfMgr>("rolename", [&](const RoleNameConf& pool) {
        for (const std::string& name : pool.xingming) {
            // Names are stored in the save next to these characters, so a name that holds one
            // could not be told apart from the fields around it.
            check.Require(name.find_first_of("+-|;") == std::string::npos, "a name holds a separator of the save");
        }
    });
}

void CheckHeads(DataCheck& check) {
    check.Table<HeadConfMgr>("head", [&](const HeadConf& row) {
        check.RequireSprite(row.res);
        check.RequireText(row.language);
        // Level 0 stands for no level, and other ways of getting an avatar do not name one. In
        // both cases there is no hotel to look for.
        const bool needsLevel = row.getpath == GetPath::Level && row.Level() != 0;
        check.Require(!needsLevel || HotelsConfMgr::Instance().Find(HotelIds::HotelOf(row.Level())),
                      "its level is in no hotel");
    });
}

void CheckCostumes(DataCheck& check) {
    check.Table<DressedConfMgr>("dressed", [&](const DressedConf& row) {
        check.RequireItem(row.key());
        check.RequireText(row.style);
        check.RequireText(row.unlock);
        check.RequireAsset(row.skeletonData);
        check.Require(DressedConfMgr::Instance().Find(row.key() + DressedConf::kVariantOffset),
                      "the experiment has no copy of it");
        // An empty price list passes this loop; the requirement after it refuses one for a costume
        // that is bought with game money.
        for (const int item : row.priceItems) {
            check.Require(item == ItemId::Gold || item == ItemId::Diamond, "a price is in gold and diamonds");
        }
        check.Require(row.unlockMethod != DressedUnLockPath::GameMoney || !row.priceItems.empty(), "it has no price");
        check.Require(row.unlockMethod != DressedUnLockPath::GiftBag || UserPayConfMgr::Instance().Find(row.OfferId()),
                      "no such offer");
        // A costume without an attribute gives no bonus, so it needs neither icon nor text for
        // one.
        if (!row.attribute.empty()) {
            check.RequireSprite(row.BonusIcon());
            check.RequireText(row.BonusText());
        }
    });
}

void CheckTasks(DataCheck& check) {
    check.Table<TaskConfMgr>("task", [&](const TaskConf& row) {
        check.RequireText(row.des);
        check.RequireSprite(row.icon);
        // The task's own kind is asked whether it would count its first parameter, with 0 in place
        // of a missing one. A kind that cannot do without a parameter answers no.
        check.Require(row.Counts(row.mathtype, row.param.empty() ? 0 : row.param.front()),
                      "its kind needs a parameter");
        check.Require(std::ranges::is_sorted(row.num), "the thresholds must rise");
        for (const int item : row.reward) {
            check.RequireItem(item);
        }
    });
    check.File("daily tasks", [&] {
        const FunctionOpenConf* feature = FunctionOpenCompontents::Instance().GetConf(FunctionOpenType::TODAYTASK);
        // With a `limit` of 10, tasks unlocked by mission 11 count and those of mission 12 do not.
        // If the feature has no row, no task counts and the requirement below fails.
        const auto atFirst = [feature](const TaskConf* row) {
            return feature && row->unlockmission <= feature->limit + 1;
        };
        // The comparison is strict: as many tasks as slots is one too few, since a spare must be
        // left over.
        check.Require(std::ranges::count_if(TaskConfMgr::Instance().DailyConfs(), atFirst) > TaskComponent::kDailySlots,
                      "when the feature opens there must be a task for each slot and one to spare");
        for (int step = 0; step < TaskComponent::kLadderSteps; ++step) {
            check.Require(TaskComponent::LadderGift(step), "a step of the ladder has no pack");
        }
    });
}

void CheckSignIn(DataCheck& check) {
    // `position` counts rows from 0, while weeks and days count from 1. If `kDays` is 7, the
    // eighth row has position 7 and must be week 2, day 1. The count goes up once the row has been
    // compared.
    int position = 0;
    check.Table<SignConfMgr>("sign", [&](const SignConf& row) {
        check.Require(
            row.type == position / SignConf::kDays + 1 && SignConf::DayOf(row.id) == position % SignConf::kDays + 1,
            "the rows must go day by day and week by week");
        ++position;
        for (const int item : row.itemid) {
            check.RequireItem(item);
        }
        if (row.quality != 0 && !row.itemid.empty()) {
            check.RequireSprite(fmt::format("{}-{}", ItemDisplay::Icon(row.itemid.front()), row.quality));
        }
    });
    // This has to follow the table, because by then `position` holds the number of all rows. The
    // row check alone would accept a table that stops early.
    check.File("sign-in weeks",
               [&] { check.Require(position == SignConf::kWeeks * SignConf::kDays, "there must be three weeks"); });
}

}  // namespace

void CheckLiveOpsTables(DataCheck& check) {
    check.Table<BattlePassConfMgr>("battlepass", [&](const BattlePassConf& season) { CheckSeason(check, season); });
    check.File("the battle pass's products", [&] { CheckPassProducts(check); });
    check.Table<WinStreakConfMgr>("WinStreak", [&](const WinStreakConf& streak) { CheckStreak(check, streak); });
    check.File("the come-back event", [&] { CheckComeBack(check); });
    CheckLeague(check);
    CheckHeads(check);
    CheckCostumes(check);
    CheckTasks(check);
    CheckSignIn(check);
}

}  // namespace bellhop
