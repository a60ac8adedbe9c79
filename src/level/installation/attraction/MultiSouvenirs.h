#pragma once

#include <vector>

#include "level/installation/HotelInstallation.h"

namespace bellhop {

/// The souvenir shop: the waiter stocks its shelves and the receptionist sells from them.
class MultiSouvenirs : public HotelInstallation {
public:
    MultiSouvenirs(HotelInstallationModel& model, const HotelInstallationConf& conf);

    /// Whether that kind is on display at the shop's level, in stock or not.
    bool NeedIdIsUnLock(int needid) const;

    /// A kind on display, each half as likely as the one before; 0 when there is none.
    int GetActiveNeedId() const;

    /// Whether that kind is in stock.
    bool HasNeedId(int needid) const;
    /// Some kind that is on display has none left.
    bool SoldOutOfSomething() const;

    bool UpLv() override;
    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void MakeFood(Action action = {}) override;
    void ResetData() override;

private:
    /// One slot, used from shop level `lv` on. It is stocked while its node is shown.
    struct SouvenirsColData {
        int lv = 0;
        Weak<Node> root;
    };

    /// The slots of one kind, on display from shop level `lv` on.
    struct SouvenirsRowData {
        int id = 0;
        int lv = 0;
        Weak<Node> root;
        std::vector<SouvenirsColData> child;
    };

    static SouvenirsRowData ReadRow(Node& rowNode);
    static Node* LastStocked(const SouvenirsRowData& row);

    bool IsOpen(const SouvenirsRowData& row) const { return curLv >= row.lv; }
    void ShowOpenRows();
    void EmptyShelves();

    /// Fills every usable slot, and answers whether any was empty.
    bool Restock();

    std::vector<SouvenirsRowData> souvenirsList_;
};

}  // namespace bellhop
