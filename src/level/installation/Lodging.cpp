/*
 * Takes a lodging through its cycle: offered at the desk, occupied, served, left dirty and free
 * again. Taps and arriving characters are handled by roomStatus together with the waiting guest
 * and the drop-off item. A change of status mostly goes along with a switch of the scene parts
 * that show it, and subclasses supply ShowLook for what differs between them.
 */
#include "level/installation/Lodging.h"

#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/audio/SoundMgr.h"
#include "framework/presentation/SpineAniHandle.h"
#include "hub/guide/GuideCompontent.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

constexpr Color kFreeLight = Color::Hex(0x5ce84a);
constexpr Color kTakenLight = Color::Hex(0xff5a4d);

}  // namespace

Lodging::Lodging(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : HotelInstallation(model, conf),
      tipLight_(model.Part("TipLight").Require<SpriteRenderer>()),
      objInRoom_(model.Part("InRoom").Require<SpineAniHandle>()),
      door_(&model.Part("Door")),
      objDoorCard_(model.FindPart("DoorCard")),
      objClean_(&model.Part("Dirt")) {
    // Optional, unlike the children fetched with Part, which throws when one is missing.
    if (Node* slot = model.FindPart("DropOffShow")) {
        dropOffShow_.Init(*slot);
    }
    objClean_->SetActive(false);
    HideCheckIn();
}

void Lodging::OnGuestCheckIn() {
    // A lodging that is already StandBy keeps its green light, while Wait, Clean and Busy turn it
    // red.
    if (roomStatus == RoomStatus::Idle) {
        ShowGreenCheckIn();
    } else if (roomStatus != RoomStatus::StandBy) {
        ShowRedCheckIn();
    }
}

void Lodging::HideCheckIn() {
    // Only an open offer is withdrawn. A lodging that was just chosen is already Busy through
    // CloseDoor and keeps that status when the lights go out.
    if (roomStatus == RoomStatus::StandBy) {
        roomStatus = RoomStatus::Idle;
    }
    tipLight_->node().SetActive(false);
    objInRoom_->node().SetActive(false);
}

void Lodging::ShowGreenCheckIn() {
    roomStatus = RoomStatus::StandBy;
    tipLight_->color = kFreeLight;
    tipLight_->node().SetActive(true);
    objInRoom_->node().SetActive(true);
    objInRoom_->PlayAniByName("idle", true);
}

void Lodging::ShowRedCheckIn() {
    tipLight_->color = kTakenLight;
    tipLight_->node().SetActive(true);
}

void Lodging::ShowDoor(bool door, bool card) {
    door_->SetActive(door);
    if (objDoorCard_) {
        objDoorCard_->SetActive(card);
    }
}

void Lodging::CloseDoor() {
    roomStatus = RoomStatus::Busy;
    objInRoom_->node().SetActive(false);
    ShowLook(Look::Occupied);
}

void Lodging::BecomeFree() {
    roomStatus = RoomStatus::Idle;
    objClean_->SetActive(false);
    cleanEffect_.Hide();
    ShowLook(Look::Free);
    // A lit tip light stands for a choice in progress. A lodging that becomes free in the middle
    // of it, for example when its cleaning ends, turns from red to green at once and can be
    // picked.
    const bool playerIsChoosing = tipLight_->node().Active();
    if (playerIsChoosing) {
        ShowGreenCheckIn();
    }
}

void Lodging::Release() {
    HideDropOff();
    BecomeFree();
}

void Lodging::OnGuestInRoom(float /*sleepTime*/) {
    CloseDoor();
}

void Lodging::OnClick(AttachControl& attacher) {
    if (roomStatus == RoomStatus::StandBy) {
        EntityMgr::Instance().CheckCurGuest(attacher);
    } else if (IsDirty() || WaitingGuest(attacher) || HasHalfShowDrop()) {
        AddCharacterMoveEvent(attacher);
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnClickAttach, EnumName(attacher.attachType));
}

void Lodging::OnCharacterArrived(Character& character, AttachControl& attacher) {
    // The order sets the priority: a ready guest, then dirt, then a half-shown item. If none of
    // them is there on arrival, the character goes on with its next order.
    if (attacher.GetCurReadyGuest()) {
        ServeFromHand(character, WaitingGuest(attacher), attacher);
    } else if (IsDirty()) {
        StartCleaning(character, attacher);
    } else if (HasHalfShowDrop()) {
        DeliverDropOff(character, attacher);
    } else {
        character.DoNextOrder();
    }
}

void Lodging::DeliverDropOff(Character& waiter, const AttachControl& stop) {
    const int item = GetDropId();
    const int hand = waiter.MatchHander(item);
    if (hand == Hand::None) {
        waiter.ShowNotItem(item, stop.attachType);
        return;
    }
    ShowDropOff(item, false);
    waiter.ChangeHanderId(0, hand, false);
}

void Lodging::OnGuestArrived(Guest& /*guest*/) {
    SoundMgr::Instance().PlaySound(Sound::RoomDoor);
}

void Lodging::OnGuestShowNeed(bool /*first*/) {
    roomStatus = RoomStatus::Wait;
}

void Lodging::OnGuestLeave() {
    // Outside a fight the lodging goes straight back to its starting state, without dirt to clean.
    if (!FightLogic::Instance().Fighting()) {
        ResetData();
        return;
    }
    roomStatus = RoomStatus::Clean;
    ShowLook(Look::Dirty);
    ShowDirt();
    HideDropOff();
}

void Lodging::ResetData() {
    // Normally the callback that StartCleaning gives to MakeFood stops this sound, so a reset in
    // the middle of cleaning has to do it here.
    if (working) {
        SoundMgr::Instance().StopSoundById(Sound::Cleaning);
    }
    HotelInstallation::ResetData();
    // Has to come before Release: BecomeFree takes a lit tip light for a choice in progress and
    // would put the lodging back to StandBy.
    HideCheckIn();
    Release();
}

}  // namespace bellhop
