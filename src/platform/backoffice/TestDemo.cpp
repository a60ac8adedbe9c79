/*
 * Plays a ranking of one player against rivals with random names and shows it as three columns of
 * text. Read takes the score ranges and counts from the scene's data, ResetRanks fills ranks_, and
 * each refresh adds drawn scores to some rows and ends in ShowRanks. That sorts ranks_ in place,
 * and the next refresh of the rivals relies on this order to choose who is left out.
 */
#include "platform/backoffice/TestDemo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace bellhop {

int TestDemo::ScoreRange::Draw() const {
    // Range leaves out its upper end: for 5 to 8 it is asked for 5 to 9, so that 8 can come up.
    return Random::Range(min, max + 1);
}

void TestDemo::Read(const Element& fields) {
    const auto range = [&fields](const std::string& prefix) {
        return ScoreRange{fields.Require<int>(prefix + "MinScore"), fields.Require<int>(prefix + "MaxScore")};
    };
    selfGain_ = range("self");
    etStart_ = range("etStart");
    etOnlineGain_ = range("etAd");
    etOfflineGain_ = range("etofflineAd");
    total_ = fields.Require<int>("total");
    fields.Read("noupdatecount", noupdatecount_);
    fields.Read("everytimeupdatecount", everytimeupdatecount_);
    fields.Read("etofflineupdatenum", etofflineupdatenum_);
    fields.Read("etonlineupdatenum", etonlineupdatenum_);
    fields.Read("selfupdatenum", selfupdatenum_);
}

void TestDemo::Start() {
    node().Require<Button>("buttons/btnshuaxin")->onClick.Add({this, &TestDemo::ShuaXinAll});
    node().Require<Button>("buttons/btnshuaxinself")->onClick.Add({this, &TestDemo::ShuaXinSelf});
    node().Require<Button>("buttons/btnshuayinet")->onClick.Add({this, &TestDemo::ShuaXinEt});
    node().Require<Button>("buttons/btnauto")->onClick.Add({this, &TestDemo::OnClickAuto});
    ResetRanks();
}

void TestDemo::ResetRanks() {
    const std::u32string letters = DecodeUtf8(names_);
    // ShowRanks counts up before it shows, so a new ranking appears as refresh 0, and the first
    // real refresh still finds 0 here.
    updatcount_ = -1;
    ranks_ = {{myName_, 0}};
    while (std::ssize(ranks_) < total_) {
        // The letters are whole code points, so no character is cut in two. A name has one to
        // three of them, and names_ needs at least four for the range of starts to hold anything.
        const int start = Random::Range(0, static_cast<int>(letters.size()) - 3);
        const std::string name = EncodeUtf8(letters.substr(start, Random::Range(1, 4)));
        ranks_.push_back({name, etStart_.Draw()});
    }
    ShowRanks();
}

void TestDemo::OnShuaXin(bool self, bool others) {
    if (self) {
        ShuaXinSelfScore();
    }
    if (others) {
        ShuaXinEtScore();
    }
    ShowRanks();
}

void TestDemo::ShuaXinSelfScore() {
    // The row must exist, as the result of the search is used unchecked; ResetRanks puts it in
    // first.
    std::ranges::find(ranks_, myName_, &Row::name)->score += selfGain_.Draw();
}

void TestDemo::ShuaXinEtScore() {
    std::vector<Row*> rivals;
    for (Row& row : ranks_) {
        if (row.name != myName_) {
            rivals.push_back(&row);
        }
    }
    // In the first refresh any rival may be skipped, later only those from this place on. With 9
    // rivals, 2 to skip and a value of 3, the top three gain each time and two of the other six
    // don't.
    const int first = updatcount_ == 0 ? 0 : everytimeupdatecount_;
    for (int skipped = 0; skipped < noupdatecount_ && first < std::ssize(rivals); ++skipped) {
        rivals.erase(rivals.begin() + Random::Range(first, static_cast<int>(rivals.size())));
    }
    for (Row* rival : rivals) {
        rival->score += (online_ ? etOnlineGain_ : etOfflineGain_).Draw();
    }
}

void TestDemo::ShowRanks() {
    // Stable, so rows with equal scores keep their earlier order.
    std::ranges::stable_sort(ranks_, std::greater(), &Row::score);
    std::string places = "0";
    std::string names = "总分";
    std::string scores;
    int sum = 0;
    for (int place = 0; const Row& row : ranks_) {
        places += fmt::format("\n{}", ++place);
        names += row.name == myName_ ? fmt::format("\n<color=red>{}</color>", row.name) : "\n" + row.name;
        // Each row starts with a line break, which leaves the first line of each column for the
        // total; the sum is known only after the loop.
        scores += fmt::format("\n{}", row.score);
        sum += row.score;
    }
    node()
        .Require<Label>("curUpdatCount")
        ->SetText(fmt::format("第{0}次刷新 <color=red>{1}</color>", ++updatcount_, ""));
    node().Require<Label>("ranknum")->SetText(places);
    node().Require<Label>("rankname")->SetText(names);
    node().Require<Label>("rankscore")->SetText(std::to_string(sum) + scores);
}

// With 5 refreshes of each kind the counter ends at 15. online_ stays true afterwards, so rivals
// refreshed by hand then gain online scores.
void TestDemo::OnClickAuto() {
    ResetRanks();
    for (const bool online : {false, true}) {
        online_ = online;
        for (int left = online ? etonlineupdatenum_ : etofflineupdatenum_; left > 0; --left) {
            ShuaXinEt();
        }
    }
    for (int left = selfupdatenum_; left > 0; --left) {
        ShuaXinSelf();
    }
}

}  // namespace bellhop
