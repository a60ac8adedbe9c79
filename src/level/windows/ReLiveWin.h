#pragma once

#include "level/progress/ReliveDataConfig.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class AutoSizeImage;
class Image;
class Label;
struct StoreConf;

/// Says why the level has failed and then offers two ways to go on: for diamonds, revive coins or nothing at all, and
/// for a video or money.
class ReLiveWin : public WindowBase {
public:
    ReLiveWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnAdBack(bool result) override;

private:
    /// What the first offer costs.
    struct Price {
        /// 0 when the revive is free.
        int item = 0;
        int amount = 0;
    };

    static Price FirstOfferPrice(std::size_t failureIndex);
    /// Null when a video is offered instead.
    static const StoreConf* PaidOffer();

    void ShowReliveContent();
    void ShowPrice();
    void ColourPrice();

    void OnClickDiamondRelive();
    void OnClickAdRelive();
    void OnClickMoneyRelive();
    void OnClickCloseRelive();
    void OnPayEnd(const Args& datas);
    void Revive(ReliveType type);

    Node* objReliveTip_ = nullptr;
    Image* imgFailIcon_ = nullptr;
    Label* txtFailDes_ = nullptr;
    Node* objReliveContent_ = nullptr;
    AutoSizeImage* imgCostIcon_ = nullptr;
    Label* txtMoney_ = nullptr;
    Node* pricePlate_ = nullptr;
    Node* objReliveAd_ = nullptr;
    Node* objReliveMoney_ = nullptr;
    Label* txtRMB_ = nullptr;
    Node* objSign_ = nullptr;

    Price price_;
    const StoreConf* product_ = nullptr;
    TimerData tipTimer_;
};

}  // namespace bellhop
