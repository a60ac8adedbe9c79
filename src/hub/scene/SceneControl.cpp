/*
 * Runs a hotel's scene: loads its layout, prepares models and staff, changes between hub and
 * level, and sorts the touches. Read must come before OnCreate, which hands the bounds and view
 * widths to the camera. Start leads either straight into the first level or to
 * OnEnterMainAniComplate, the step that EnterMain also reaches once its zoom is over. From then on
 * Update offers each new touch to the stops during a fight, or to the staff while the hub's main
 * window shows.
 */
#include "hub/scene/SceneControl.h"

#include <fmt/format.h>

#include "engine/clip/ClipPlayer.h"
#include "engine/data/Element.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/audio/SoundMgr.h"
#include "hub/dialog/SceneDialogCompontent.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/scene/CameraController.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kHotelsToATune = 4;
constexpr std::string_view kEnterLevelClip = "enterlevel";
constexpr std::string_view kEnterMainClip = "entermain";
constexpr Color kDimmedBackdrop{0.6F, 0.6F, 0.6F, 1};

int HotelMusic() {
    // The integer division gives four hotels in a row the same tune: offsets 0 to 3 from the first
    // hotel add 0, and offset 4 adds 1.
    return Sound::FirstHotelMusic + (LevelCompontents::Instance().CurChapter() - HotelIds::FirstHotel) / kHotelsToATune;
}

std::string HotelClip(std::string_view prefix) {
    // The clip's name ends in the hotel's number, as in "enterlevel3" for chapter 3.
    return fmt::format("{}{}", prefix, LevelCompontents::Instance().CurChapter());
}

// Any other status passes without a greeting.
void Greet(EnterMainStatus status) {
    SceneDialogCompontent& dialog = SceneDialogCompontent::Instance();
    if (status == EnterMainStatus::Login) {
        dialog.ShowDialog(SceneDialogType::Login);
    } else if (status == EnterMainStatus::FromLevel) {
        dialog.ShowDialog(LevelCompontents::Instance().isVictory ? SceneDialogType::Victory : SceneDialogType::Fail);
    }
}

}  // namespace

// Both are defined here because the header only declares AttachControl, while destroying the
// `unique_ptr` elements needs the complete type.
SceneControl::SceneControl() = default;
SceneControl::~SceneControl() = default;

void SceneControl::Read(const Element& fields) {
    bounds_ = {fields.Require<Vec2>("moveMin") / kPixelsPerUnit, fields.Require<Vec2>("moveMax") / kPixelsPerUnit};
    fields.Read("sceneMainSize", sceneMainSize_);
    fields.Read("sceneFightSize", sceneFightSize_);
    if (bounds_.Empty() || sceneMainSize_ <= 0 || sceneFightSize_ <= 0) {
        fields.Fail("has a view without a size");
    }
    fields.Read("curCleanId", curCleanId);
    fields.Read("taxiBornIndex", taxiBornIndex);
    fields.Read("waiterBornIndex", waiterBornIndex);
    for (const Element* stop : fields.Children("stop")) {
        // The stops keep the order of the data. It matters where two overlap or share a kind,
        // since the searches below take the first match.
        attachCtls.push_back(std::make_unique<AttachControl>(*stop, node()));
    }
}

void SceneControl::OnCreate() {
    if (CameraController* camera = CameraController::Instance()) {
        camera->SetBounds(bounds_, sceneFightSize_, sceneMainSize_);
    }
}

void SceneControl::Start() {
    // A hotel that is merely instantiated, as for a check of the data, takes no part in the game.
    if (LevelMgr::Instance().sceneCtl != this) {
        SetEnabled(false);
        return;
    }
    // The first level may begin inside this call, before the models have had their own start.
    for (HotelInstallationModel* model : node().GetAllBelow<HotelInstallationModel>()) {
        model->Build();
    }
    EntityMgr::Instance().CreateCharacter();
    // The first level is entered without showing the hub before it.
    if (LevelCompontents::Instance().CurLevel() == HotelIds::FirstLevel) {
        EnterFirstLevel();
    } else {
        OnEnterMainAniComplate();
    }
}

// Puts the scene at once into the look of a level. A clip or node that this hotel lacks is passed
// over.
void SceneControl::EnterFirstLevel() {
    auto* clips = node().Get<ClipPlayer>();
    if (const std::string clip = HotelClip(kEnterLevelClip); clips && clips->Has(clip)) {
        // Sampling at the clip's full length takes its last pose without playing it.
        clips->Sample(clip, clips->Length(clip));
    }
    if (auto* facade = node().Get<SpriteRenderer>("s-1-bg-dcj4")) {
        facade->color = {1, 1, 1, 0};
    }
    if (Node* veil = node().Find("s-1-bg-dcj4/s-1-bg-dcj4-l-50%")) {
        veil->SetActive(false);
    }
    if (auto* backdrop = node().Get<SpriteRenderer>("sceneBg")) {
        backdrop->color = kDimmedBackdrop;
    }
    // The camera jumps instead of zooming and runs the action directly, so the fight begins before
    // Start returns.
    CameraController::Instance()->EnterLevelWithOutAni({this, [] { FightLogic::Instance().OnEnterFight(); }});
}

void SceneControl::EnterLevel() {
    // Stopped first, so that no window opens by itself during the zoom or the level. The index
    // stays as it is until the hub is reached again.
    autoOpen_.Stop();
    PlayTransition(kEnterLevelClip);
    SoundMgr::Instance().StopSoundById(HotelMusic());
    CameraController::Instance()->EnterLevel({this, [] { FightLogic::Instance().OnEnterFight(); }});
}

void SceneControl::EnterMain() {
    PlayTransition(kEnterMainClip);
    // The clip and the zoom run side by side, but only the end of the zoom counts as the arrival.
    CameraController::Instance()->EnterMain({this, &SceneControl::OnEnterMainAniComplate});
}

// A hotel without a clip for the change still zooms.
void SceneControl::PlayTransition(std::string_view clipPrefix) {
    auto* clips = node().Get<ClipPlayer>();
    if (const std::string clip = HotelClip(clipPrefix); clips && clips->Has(clip)) {
        clips->Play(clip);
    }
}

void SceneControl::OnEnterMainAniComplate() {
    WindowMgr& windows = WindowMgr::Instance();
    // The status is copied before any window opens, so the greeting at the end fits the arrival
    // even if a call in between changes it.
    const EnterMainStatus status = LevelMgr::Instance().enterMainStatus;
    SoundMgr::Instance().PlaySound(HotelMusic());
    // A spur level keeps the main window closed. Its own window opens only on the return from a
    // level, and the rewind, the guide and the greeting are all left out.
    if (LevelCompontents::Instance().IsSpurLevel()) {
        if (status == EnterMainStatus::FromLevel && !windows.HasShow(WinName::SpurLevel)) {
            windows.OpenWin(WinName::SpurLevel);
        }
        return;
    }
    // EnterLevel stops the series without touching its index, so the next series would otherwise
    // begin in the middle.
    autoOpen_.Rewind();
    // The window that covers a change of hotel opens what follows it.
    if (windows.HasShow(WinName::ChapterChange)) {
        return;
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnEnterMain, LevelCompontents::Instance().CurLevel());
    windows.OpenWin(WinName::Main);
    Greet(status);
}

void SceneControl::Update() {
    const std::optional<Touch>& touch = Input::Get().CurrentTouch();
    // Only the beginning of a touch counts, so a finger that rests or drags does not tap again.
    if (!touch || !Input::Get().TouchBegan() || WindowMgr::Instance().PopPanelHasChildShow() ||
        GuideCompontent::Instance().Guideing()) {
        return;
    }
    const Vec2 screenPoint = touch->position;
    const FightLogic& fight = FightLogic::Instance();
    if (fight.InFighScene()) {
        // In a fight scene that is paused or not running, the tap is dropped and does not fall
        // through to the staff.
        if (fight.Fighting() && !fight.Pause()) {
            CheckClick(screenPoint);
        }
    } else if (WindowMgr::Instance().HasShow(WinName::Main)) {
        CheckCharacterClick(screenPoint);
    }
}

void SceneControl::CheckCharacterClick(Vec2 screenPoint) {
    const Vec2 worldPoint = Camera::Main()->ScreenToWorld(screenPoint);
    // The loop does not stop at a hit: where both stand under the finger, both are asked to talk,
    // the receptionist first.
    for (const ActorType speaker : {ActorType::Receptionist, ActorType::Waiter}) {
        const Character* staff = EntityMgr::Instance().GetCharacter(speaker);
        if (staff && staff->CheckClick(worldPoint)) {
            SceneDialogCompontent::Instance().SmallTalk(speaker);
        }
    }
}

bool SceneControl::CheckClick(Vec2 screenPoint) {
    const Vec2 worldPoint = Camera::Main()->ScreenToWorld(screenPoint);
    for (const auto& stop : attachCtls) {
        // The first stop that is hit takes the tap, so overlapping stops never react together.
        if (stop->CheckClick(worldPoint)) {
            stop->OnCick();
            return true;
        }
    }
    return false;
}

AttachControl* SceneControl::GetAttachControl(OrderType attachType) const {
    for (const auto& stop : attachCtls) {
        if (stop->attachType == attachType) {
            return stop.get();
        }
    }
    return nullptr;
}

AttachControl* SceneControl::GetAttachControlByOutId(int outid) const {
    for (const auto& stop : attachCtls) {
        // Only an answer above zero counts as a match; otherwise the next stop is asked.
        if (stop->GetOutIdByOutId(outid) > 0) {
            return stop.get();
        }
    }
    return nullptr;
}

void SceneControl::HideAllOrderNum(bool clear) {
    for (const auto& stop : attachCtls) {
        stop->HideOrderNum(clear);
    }
}

}  // namespace bellhop
