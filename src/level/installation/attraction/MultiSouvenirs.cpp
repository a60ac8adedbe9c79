/*
 * Keeps the shop's stock in the scene itself: a slot is in stock while its node is active. Rows
 * and slots get their levels and ids from node names when the shop is built. A waiter's supply
 * refills the usable slots in one go, and MakeFood takes off a souvenir of the kind that the ready
 * buyer wants. The queries compare levels with curLv, so they do not depend on whether a row's
 * node has been shown yet.
 */
#include "level/installation/attraction/MultiSouvenirs.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/data/ContentError.h"
#include "engine/scene/Node.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

/// New rows appear behind the level-up effect.
constexpr float kNewRowDelay = 0.5F;
constexpr float kChanceToPassRow = 0.5F;

/// The number at that position of a name such as "2-15901". Throws ContentError.
int NumberInName(const Node& node, std::size_t position) {
    // "2-15901" splits into "2" and "15901", so position 0 gives 2 and position 1 gives 15901. A
    // name with too few pieces ends in the same error as one that is not a number.
    const std::vector<std::string_view> pieces = Split(node.name, '-');
    const std::optional<int> number = position < pieces.size() ? ParseNumber<int>(pieces[position]) : std::nullopt;
    if (!number) {
        throw ContentError(fmt::format("{}: a row is named <level>-<id>, and a slot by its level", node.Path()));
    }
    return *number;
}

}  // namespace

MultiSouvenirs::MultiSouvenirs(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : HotelInstallation(model, conf) {
    for (Node* row : model.Part("souvenirs").Children()) {
        souvenirsList_.push_back(ReadRow(*row));
    }
    // A slot left active in the scene would count as stock, so all are cleared before anything
    // asks.
    EmptyShelves();
    ShowOpenRows();
}

MultiSouvenirs::SouvenirsRowData MultiSouvenirs::ReadRow(Node& rowNode) {
    SouvenirsRowData row{.id = NumberInName(rowNode, 1), .lv = NumberInName(rowNode, 0), .root = &rowNode};
    for (Node* slot : rowNode.Children()) {
        row.child.push_back({NumberInName(*slot, 0), slot});
    }
    return row;
}

Node* MultiSouvenirs::LastStocked(const SouvenirsRowData& row) {
    // Restock fills slots from the front and sales empty them from the back.
    for (const SouvenirsColData& slot : std::views::reverse(row.child)) {
        if (slot.root->Active()) {
            return slot.root;
        }
    }
    return nullptr;
}

bool MultiSouvenirs::NeedIdIsUnLock(int needid) const {
    return std::ranges::any_of(souvenirsList_, [&](const auto& row) { return row.id == needid && IsOpen(row); });
}

bool MultiSouvenirs::SoldOutOfSomething() const {
    // HasNeedId looks at all rows of the kind, so an empty row does not count while another row
    // with the same id has stock.
    return std::ranges::any_of(souvenirsList_, [&](const auto& row) { return IsOpen(row) && !HasNeedId(row.id); });
}

bool MultiSouvenirs::HasNeedId(int needid) const {
    // The level needs no check, as Restock puts stock only into open rows.
    return std::ranges::any_of(souvenirsList_, [&](const auto& row) { return row.id == needid && LastStocked(row); });
}

int MultiSouvenirs::GetActiveNeedId() const {
    int candidate = 0;
    for (const SouvenirsRowData& row : souvenirsList_) {
        if (!IsOpen(row)) {
            continue;
        }
        // The candidate stands if the loop runs out, so the last open row takes the remaining
        // chance. With three open rows the chances are about 1/2, 1/4 and 1/4.
        candidate = row.id;
        if (Random::Level().Range(0.0F, 1.0F) > kChanceToPassRow) {
            break;
        }
    }
    return candidate;
}

bool MultiSouvenirs::UpLv() {
    const bool changed = HotelInstallation::UpLv();
    if (changed) {
        // Only the display waits; IsOpen goes by curLv alone.
        AddTimer(kNewRowDelay, {this, &MultiSouvenirs::ShowOpenRows});
    }
    return changed;
}

void MultiSouvenirs::OnClick(AttachControl& attacher) {
    // Both stops share one model, so the clicked stop sets who must come before the base handles
    // the click.
    if (attacher.attachType == OrderType::SouvenirsShow) {
        thingModel->characterType = ActorType::Receptionist;
    } else if (attacher.attachType == OrderType::SouvenirsAdd) {
        thingModel->characterType = ActorType::Waiter;
    }
    HotelInstallation::OnClick(attacher);
}

void MultiSouvenirs::OnCharacterArrived(Character& character, AttachControl& attach) {
    const int supply = attach.GetNeedId(0);
    const int hand = character.MatchHander(supply);
    if (hand == Hand::None) {
        character.ShowNotItem(supply, attach.attachType);
    } else if (Restock()) {
        // The supply is used up only if at least one slot was filled. With full shelves the waiter
        // keeps it.
        character.ChangeHanderId(0, hand, false);
    } else {
        character.ShowMakeTip();
    }
}

void MultiSouvenirs::MakeFood(Action action) {
    HotelInstallation::MakeFood(std::move(action));
    // The sale is made for the guest who is ready at the counter, not for the character who works
    // here. With no counter or no ready guest, the stock stays as it is.
    const AttachControl* counter = LevelMgr::Instance().GetAttachControl(OrderType::SouvenirsShow);
    const Guest* buyer = counter ? counter->GetCurReadyGuest() : nullptr;
    if (!buyer) {
        return;
    }
    for (const SouvenirsRowData& row : souvenirsList_) {
        if (Node* souvenir = row.id == buyer->curNeedId ? LastStocked(row) : nullptr) {
            souvenir->SetActive(false);
        }
    }
}

void MultiSouvenirs::ResetData() {
    HotelInstallation::ResetData();
    EmptyShelves();
}

void MultiSouvenirs::ShowOpenRows() {
    for (const SouvenirsRowData& row : souvenirsList_) {
        row.root->SetActive(IsOpen(row));
    }
}

void MultiSouvenirs::EmptyShelves() {
    for (const SouvenirsRowData& row : souvenirsList_) {
        for (const SouvenirsColData& slot : row.child) {
            slot.root->SetActive(false);
        }
    }
}

bool MultiSouvenirs::Restock() {
    bool stocked = false;
    for (const SouvenirsRowData& row : souvenirsList_) {
        for (const SouvenirsColData& slot : row.child) {
            // At shop level 2, an open row gets its slots of levels 1 and 2 but not one of level
            // 3. A row of level 3 gets nothing, whatever its slots say.
            if (IsOpen(row) && curLv >= slot.lv && !slot.root->Active()) {
                slot.root->SetActive(true);
                stocked = true;
            }
        }
    }
    return stocked;
}

}  // namespace bellhop
