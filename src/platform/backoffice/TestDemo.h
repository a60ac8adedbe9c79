#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace bellhop {

/// A development scene that plays a ranking against made-up rivals, for trying out the numbers of a league.
class TestDemo : public Component {
public:
    void Read(const Element& fields) override;

    void ResetRanks();
    void ShuaXinAll() { OnShuaXin(true, true); }
    void ShuaXinSelf() { OnShuaXin(true, false); }
    void ShuaXinEt() { OnShuaXin(false, true); }
    /// A fresh ranking, then the rivals' refreshes offline and online, then the player's.
    void OnClickAuto();

protected:
    void Start() override;

private:
    struct Row {
        std::string name;
        int score = 0;
    };

    /// Both ends are included.
    struct ScoreRange {
        int Draw() const;

        int min = 0;
        int max = 0;
    };

    void OnShuaXin(bool self, bool others);
    void ShuaXinSelfScore();
    void ShuaXinEtScore();
    void ShowRanks();

    std::string names_ = "大不了变成了把手里的把少女ui话v粉嫩篇v打上路和农村路过后市场滴蜡数据光盘";
    std::string myName_ = "我";
    int total_ = 0;
    /// How many rivals skip a refresh and, after the first one, from which place on they are drawn.
    int noupdatecount_ = 0;
    int everytimeupdatecount_ = 0;
    ScoreRange selfGain_;
    ScoreRange etStart_;
    ScoreRange etOnlineGain_;
    ScoreRange etOfflineGain_;
    int etofflineupdatenum_ = 5;
    int etonlineupdatenum_ = 5;
    int selfupdatenum_ = 5;

    bool online_ = true;
    std::vector<Row> ranks_;
    int updatcount_ = 0;
};

}  // namespace bellhop
