#pragma once

#include <map>
#include <string>

#include "ui/window/WindowBase.h"

namespace bellhop {

struct StoreConf;
struct UserPayConf;

/// Sells one offer, in the offer's own layout. Argument: its row, a `const UserPayConf*`.
class GiftBagWin : public WindowBase {
public:
    GiftBagWin() : WindowBase(WinType::Pop) {}

protected:
    void AddListener() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;
    void SecondsUpdate() override;

private:
    void ShowListBackdrop();
    void OnLayoutLoaded(const std::string& address, Node* layout);
    void ShowLayout(Node& layout);
    void ShowPrices() const;
    void OnClickBuy() const;
    void OnPayEnd(const Args& args);
    void CloseForSure();

    const UserPayConf* userpayConf_ = nullptr;
    const StoreConf* storeConf_ = nullptr;
    /// The layouts asked for so far, by address; null while one is on its way.
    std::map<std::string, Node*> giftWins_;
    /// The one on show.
    Node* layout_ = nullptr;
};

}  // namespace bellhop
