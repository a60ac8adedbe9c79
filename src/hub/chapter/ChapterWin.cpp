/*
 * Shows the hotels page by page on a wheel and starts the journey to the one chosen. UpdateHotels
 * rebuilds a whole page, setting the first hotel, the slot count, the selection and the slots that
 * the other methods rely on; RotateHotel moves the selection within that page. Turning pages also
 * changes the current chapter in LevelCompontents, so closing and travelling both put it back.
 * Travel blocks clicks and shows the loading screen, and OnHide undoes both.
 */
#include "hub/chapter/ChapterWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/text/StringConfMgr.h"
#include "hub/chapter/ChapterHotelScript.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace Text {
constexpr int FutureHotelName = 10509;
constexpr int HotelStillLocked = 10516;
constexpr int HotelNotBuilt = 10659;
constexpr int HotelNotOpen = 10687;
}  // namespace Text

namespace {

/// Degrees between neighbouring slots.
constexpr float kUnitAngle = 28;
constexpr float kTurnSeconds = 0.2F;
constexpr std::string_view kProgressText = "ZImage/progressLayout/txtLevelProgress";
constexpr std::string_view kProgressSign = "ZImage/progressLayout/objSign";
constexpr std::string_view kProgressDone = "ZImage/progressLayout/txtDone";

// Null stands for a hotel that does not exist, which a slot shows as the building site.
const HotelsConf* HotelOrNull(int hotel) {
    return HotelConfigHepler::Instance().HasHotel(hotel) ? HotelsConfMgr::Instance().GetModel(hotel) : nullptr;
}

// The image is enabled only in the callback of the load, so one that starts disabled stays hidden
// until its sprite is there.
void ShowWhenLoaded(Image* image, const std::string& sprite) {
    UIExp::setSprite(image, sprite, false, {image, [image] { image->SetEnabled(true); }});
}

// Undoes the browsing: the current chapter is again the hotel of the level the player is on.
void RestoreCurrentChapter() {
    LevelCompontents& progress = LevelCompontents::Instance();
    progress.ChangeCurChapterId(HotelIds::HotelOf(progress.CurLevel()));
}

}  // namespace

std::string ChapterWin::PageBackground(int firstHotel) {
    return fmt::format("Assets/Arts/Textures/UI/A_BigBG/chapter_bg_{}.png", firstHotel);
}

std::string ChapterWin::PageOverlay(int firstHotel) {
    return fmt::format("chapter_hailang_{}", firstHotel);
}

void ChapterWin::CacheComponent() {
    WindowBase::CacheComponent();
    FitUi();
    objCenter_ = Child("objCenter");
    // The slot placed in the prefab is the first entry and the model that Slot clones, so the list
    // is never empty after this.
    hotels_ = {Widget<ChapterHotelScript>("objCenter/ChapterHotel")};
    BindClose("btnExit");
    BindButton("btnLeft", {this, [this] { RotateHotel(-1); }});
    BindButton("btnRight", {this, [this] { RotateHotel(1); }});
    // Lands on the first slot of the previous page; the button is hidden on the first page, where
    // there is none.
    BindButton("btnLastChapter", {this, [this] { UpdateHotels(firstHotel_ - kHotelsToAPage); }});
    BindButton("btnNextChapter", {this, &ChapterWin::OnClickNextChapter});
    BindButton("objProfit/btnProfit", {this, &ChapterWin::OnClickProfit});
}

void ChapterWin::AddListener() {
    AddListen(EvtName::OnItemNumChanged, {this, &ChapterWin::ShowGold});
    LevelCompontents::Instance().profits.profitTime.AddChange({this, &ChapterWin::ShowProfitTime}, true);
}

void ChapterWin::OnShow() {
    WindowBase::OnShow();
    UpdateHotels(LevelCompontents::Instance().CurChapter());
}

void ChapterWin::OnHide() {
    WindowBase::OnHide();
    HotelProfits& profits = LevelCompontents::Instance().profits;
    // Pairs with the AddChange in AddListener, so that a hidden window no longer follows the
    // profit time.
    profits.profitTime.RemoveChange({this, &ChapterWin::ShowProfitTime});
    profits.selectHotelId = 0;
    // Only a journey turned clicks off and the loading screen on, so an ordinary close leaves both
    // alone. The exchange also clears the flag for the next showing.
    if (std::exchange(travelling_, false)) {
        UIUtils::HideLoading();
        WindowMgr::Instance().SetClickStatus(true);
    }
}

void ChapterWin::OnClickClose() {
    RestoreCurrentChapter();
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, Name());
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::FromFullScreenWindow;
    SetHideBackWin(WinName::Main);
    Hide();
}

void ChapterWin::UpdateHotels(int curChapter) {
    LevelCompontents::Instance().ChangeCurChapterId(curChapter);
    // With four hotels to a page, the hotel five after the first one gets index 1 on the page that
    // starts four after the first.
    curSelectIndex_ = (curChapter - HotelIds::FirstHotel) % kHotelsToAPage;
    firstHotel_ = curChapter - curSelectIndex_;
    ShowPageArt();

    // The last page ends with the building site, even as a fifth slot.
    const int hotelsLeft =
        HotelIds::FirstHotel + static_cast<int>(HotelsConfMgr::Instance().GetAllModel().size()) - firstHotel_;
    const bool lastPage = hotelsLeft <= kHotelsToAPage;
    // With four to a page, ten hotels leave two for the third page, which shows three slots; eight
    // hotels fill the second page, which then shows five.
    slotCount_ = lastPage ? hotelsLeft + 1 : kHotelsToAPage;
    // Runs over the slots already made as well, so that those left from a fuller page are hidden;
    // Slot makes the ones still lacking.
    for (int index = 0; index < std::max(slotCount_, static_cast<int>(hotels_.size())); ++index) {
        ChapterHotelScript& slot = Slot(index);
        slot.node().SetActive(index < slotCount_);
        slot.onClickOk = {this, &ChapterWin::OnClickSlot};
        if (index < slotCount_) {
            // Each slot is turned back by its index and the wheel forward by the selected one, so
            // they cancel out: slot 2 sits at -56 and the wheel turns to 56.
            slot.SetData(HotelOrNull(firstHotel_ + index), index, -kUnitAngle * static_cast<float>(index));
        }
    }
    Child("btnLastChapter")->SetActive(firstHotel_ > HotelIds::FirstHotel);
    Child("btnNextChapter")->SetActive(!lastPage);

    // A turn still running would go on moving the wheel after the angle is set below, so it is
    // ended first.
    quence_.Kill();
    objCenter_->placement.rotation = kUnitAngle * static_cast<float>(curSelectIndex_);
    // Must follow the loop above, because the selected hotel is read from its slot.
    RefreashHotelChapterinfo();
    RefreashBtn();
    ShowGold();
}

void ChapterWin::ShowPageArt() {
    const std::string goldIcon = ItemComponent::Instance().GoldIcon();
    UIExp::setSprite(Widget<Image>("gold/goldIcon"), goldIcon);
    UIExp::setSprite(Widget<Image>("objProfit/btnProfit/ZImage"), goldIcon);
    ShowWhenLoaded(Widget<Image>("fullScreen"), PageBackground(firstHotel_));
    ShowWhenLoaded(Widget<Image>("fullScreen/hailang"), PageOverlay(firstHotel_));
}

// Makes slots on demand and keeps them for later pages. A clone has to be given its own data,
// which UpdateHotels does right after.
ChapterHotelScript& ChapterWin::Slot(int index) {
    while (index >= std::ssize(hotels_)) {
        hotels_.push_back(hotels_.front()->node().Clone(*objCenter_).Require<ChapterHotelScript>());
    }
    return *hotels_[static_cast<std::size_t>(index)];
}

const HotelsConf* ChapterWin::SelectedHotel() const {
    return hotels_[static_cast<std::size_t>(curSelectIndex_)]->Conf();
}

void ChapterWin::RefreashHotelChapterinfo() {
    LevelCompontents& progress = LevelCompontents::Instance();
    const HotelsConf* hotel = SelectedHotel();
    // 0 means that no hotel is selected, as for the building site here and for the hidden window
    // in OnHide.
    progress.profits.selectHotelId = hotel ? hotel->id : 0;
    Widget<Label>("ZImage/txtHotelName")
        ->SetText(hotel ? hotel->hotelName : StringConfMgr::GetLanguage(Text::FutureHotelName));

    const bool open = hotel && progress.IsUnlockChapter(hotel->id);
    Child("objProfit")->SetActive(open);
    if (open) {
        Child("objProfit/objRedPoint")->SetActive(progress.profits.IsReceivedProfit(hotel->id));
        ShowProgress(*hotel);
    } else {
        // The same labels serve every slot, and ShowProgress may have hidden the text for the
        // hotel before, so all three are set again.
        Child(kProgressSign)->SetActive(false);
        Child(kProgressDone)->SetActive(false);
        Child(kProgressText)->SetActive(true);
        Widget<Label>(kProgressText)->SetText(StringConfMgr::GetLanguage(Text::HotelNotOpen));
    }
}

void ChapterWin::ShowProgress(const HotelsConf& hotel) {
    const int level =
        std::max(LevelCompontents::Instance().GetChapterProgress(hotel.id), HotelIds::MainLevel(hotel.id, 1));
    const bool nextIsOpen = level > hotel.requirement;
    const int number = HotelIds::MainNumber(level);
    // The goal is the required level until it is passed, and then the hotel's whole count. With a
    // requirement of 30 and 50 levels, level 12 reads "12/30", level 31 reads "31/50", and past 50
    // the done mark replaces the text.
    const int total = nextIsOpen ? HotelConfigHepler::Instance().GetHotelMainLevelCount(hotel.id)
                                 : HotelIds::MainNumber(hotel.requirement);
    Child(kProgressSign)->SetActive(nextIsOpen);
    Child(kProgressText)->SetActive(number <= total);
    // Past its last level the count is gone, and the crown alone would leave the pill looking empty.
    Child(kProgressDone)->SetActive(number > total);
    Widget<Label>(kProgressText)->SetText(fmt::format("{}/{}", number, total));
}

void ChapterWin::RefreashBtn() {
    Child("btnLeft")->SetActive(curSelectIndex_ > 0);
    // The last slot may be the building site, which can be selected like a hotel.
    Child("btnRight")->SetActive(curSelectIndex_ < slotCount_ - 1);
}

void ChapterWin::ShowGold() {
    UIExp::setText(Widget<Label>("gold/txtGold"), ItemComponent::Instance().Gold());
}

void ChapterWin::ShowProfitTime(const std::string& /*oldValue*/, const std::string& newValue) {
    Widget<Label>("objProfit/btnProfit/txtProfit")->SetText(newValue);
}

void ChapterWin::RotateHotel(int step) {
    const int index = curSelectIndex_ + step;
    // A step asked for during a turn is dropped, not queued, and the wheel does not wrap round at
    // either end.
    if (quence_.Active() || index < 0 || index >= slotCount_) {
        return;
    }
    // The selection moves before the wheel does, so buttons and texts already show the hotel that
    // is arriving.
    curSelectIndex_ = index;
    quence_ = Tweens::Rotate(*objCenter_, kUnitAngle * static_cast<float>(index), kTurnSeconds);
    RefreashBtn();
    RefreashHotelChapterinfo();
}

void ChapterWin::OnClickNextChapter() {
    const LevelCompontents& progress = LevelCompontents::Instance();
    const int first = firstHotel_ + kHotelsToAPage;
    int hotel = first;
    // Goes to the last of the unlocked hotels that lead the next page, or to its first hotel if
    // that is locked. With the first two unlocked and the third locked, it stops at the second.
    while (hotel + 1 < first + kHotelsToAPage && progress.IsUnlockChapter(hotel) &&
           progress.IsUnlockChapter(hotel + 1)) {
        ++hotel;
    }
    UpdateHotels(hotel);
}

void ChapterWin::OnClickProfit() {
    LevelCompontents::Instance().profits.ReceivedProfit();
    // Shows the red point afresh now that the profit has been asked for.
    RefreashHotelChapterinfo();
}

void ChapterWin::OnClickSlot(int index) {
    if (index != curSelectIndex_) {
        // A tap on a slot further off turns the wheel by one step towards it, not all the way.
        RotateHotel(index > curSelectIndex_ ? 1 : -1);
        return;
    }
    // The selection is already the arriving slot while the wheel turns, so without this a second
    // tap would set off before it is in place.
    if (quence_.Active()) {
        return;
    }
    const HotelsConf* hotel = SelectedHotel();
    if (!hotel) {
        UIUtils::ShowPopAlert(Text::HotelNotBuilt);
    } else if (LevelCompontents::Instance().IsUnlockChapter(hotel->id)) {
        Travel(hotel->id);
    } else if (const HotelsConf* before = HotelOrNull(hotel->id - 1)) {
        UIUtils::ShowPopAlert(0, StringConfMgr::GetLanguage(Text::HotelStillLocked, before->hotelName));
    }
}

void ChapterWin::Travel(int hotel) {
    // Set before anything below can hide the window, since OnHide reads it to lift the loading
    // screen and the click block.
    travelling_ = true;
    WindowMgr::Instance().SetClickStatus(false);
    UIUtils::ShowLoading();
    // Comes before ChangeHotel, so that the change starts from the chapter of the current level
    // and not from the page being browsed.
    RestoreCurrentChapter();
    // The hotel that arrives opens the main window itself; so does the old one, reloaded after a failure.
    AddListen(EvtName::OnLevelLoaded, {this, [this] { Hide(); }});
    // When the change is refused, the main window is opened here and Hide is called directly,
    // which also gives the player back their clicks.
    if (!LevelCompontents::Instance().ChangeHotel(hotel)) {
        LevelMgr::Instance().enterMainStatus = EnterMainStatus::FromFullScreenWindow;
        WindowMgr::Instance().OpenWin(WinName::Main);
        Hide();
    }
}

}  // namespace bellhop
