#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class ChapterHotelScript;
struct HotelsConf;

/// The map of the hotels, four to a page on a wheel, where the player collects their profits and travels between them.
/// While it is open the current chapter is the page's, so that the page's kind of gold shows; every way out restores
/// it.
class ChapterWin : public WindowBase {
public:
    static constexpr int kHotelsToAPage = 4;

    ChapterWin() : WindowBase(WinType::Main, AfterHide::Dispose) {}

    /// The sprites of the page that begins with that hotel.
    static std::string PageBackground(int firstHotel);
    static std::string PageOverlay(int firstHotel);

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnClickClose() override;

private:
    /// Builds the page of that hotel, and selects it.
    void UpdateHotels(int curChapter);
    void ShowPageArt();
    ChapterHotelScript& Slot(int index);
    const HotelsConf* SelectedHotel() const;
    void RefreashHotelChapterinfo();
    void ShowProgress(const HotelsConf& hotel);
    void RefreashBtn();
    void ShowGold();
    void ShowProfitTime(const std::string& oldValue, const std::string& newValue);

    /// Selects the neighbour to the right (1) or to the left (-1).
    void RotateHotel(int step);
    void OnClickNextChapter();
    void OnClickProfit();
    void OnClickSlot(int index);
    void Travel(int hotel);

    Node* objCenter_ = nullptr;
    /// Every slot made so far; the page uses the first `slotCount_`.
    std::vector<ChapterHotelScript*> hotels_;
    int slotCount_ = 0;
    int firstHotel_ = 0;
    int curSelectIndex_ = 0;
    Tween quence_;
    /// A hotel is loading, behind the overlay and the shield.
    bool travelling_ = false;
};

}  // namespace bellhop
