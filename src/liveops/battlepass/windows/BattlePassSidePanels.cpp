/*
 * Fills the side panels of the pass and leads back to the main one. Closing one of them ends in
 * BattlePassSidePanel::Hide, which plays the close clip and asks the window for its main panel.
 * Prices, levels and points are read at each Show, whereas the buy buttons are bound once.
 */
#include "liveops/battlepass/windows/BattlePassSidePanels.h"

#include <fmt/format.h>

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/PassLevelPack.h"
#include "liveops/battlepass/windows/BattlePassTexts.h"
#include "liveops/battlepass/windows/BattlePassWin.h"

namespace bellhop {
namespace {

Node& PackCard(Node& panel, int index) {
    // The nodes count from 1: index 0 is "content/libao1".
    return panel.At(fmt::format("content/libao{}", index + 1));
}

}  // namespace

void BattlePassSidePanel::Hide() {
    BattlePassChildBase::Hide();
    // Without a shown pass window the panel just closes.
    if (BattlePassWin* window = BattlePassWin::Shown()) {
        window->ShowMain();
    }
}

void BattlePassHelp::Show() {
    BattlePassSidePanel::Show();
    int record = 0;
    // The order of the paths matters: record 0 belongs to the normal score and record 1 to the
    // hard one. The first number of a record is its base.
    for (const char* path : {"content/normal/txtScore", "content/hard/txtScore"}) {
        const int base = GlobalConfMgr::Instance().GetBattlePassScore(record++).front();
        node().Require<Label>(path)->SetText(fmt::format("+{}", base));
    }
}

void BattlePassRule::Hide() {
    BattlePassSidePanel::Hide();
    // This panel vanishes at once instead of waiting for the end of its close clip.
    node().SetActive(false);
}

void BattlePassBuyLv::CacheComponent() {
    BattlePassSidePanel::CacheComponent();
    for (int index = 0; index < PassLevelPack::kOffered; ++index) {
        Button* btnBuy = PackCard(node(), index).Require<Button>("btnBuy");
        // The index is copied, since the handler outlives the loop. It must name the same pack
        // here as in Show, or a card would sell something other than it displays.
        btnBuy->onClick.Add({this, [index] { BattlePassCompontent::Instance().BuyLv(index); }});
    }
}

void BattlePassBuyLv::Show() {
    BattlePassSidePanel::Show();
    for (int index = 0; index < PassLevelPack::kOffered; ++index) {
        const PassLevelPack pack = PassLevelPack::At(index);
        Node& card = PackCard(node(), index);
        card.Require<Label>("txtLv")->SetText(StringConfMgr::GetLanguage(Text::PassLevelsInPack, pack.levels));
        card.Require<Label>("btnBuy/Text")->SetText(StringConfMgr::GetLanguage(Text::PassPrice, pack.Price()));
    }
}

}  // namespace bellhop
