#include "platform/backoffice/MailBackStage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "shop/store/StoreConf.h"
#include "ui/popups/UIUtils.h"

namespace bellhop {
namespace {

/// The same day that many months on, or the last day of a shorter month.
std::string MonthsFromNow(int months) {
    DateTime::Fields date = TimeUtils::GetCurrentTime().Split();
    date.year += (date.month - 1 + months) / 12;
    date.month = (date.month - 1 + months) % 12 + 1;
    std::optional<DateTime> day = DateTime::FromFields(date);
    while (!day) {
        --date.day;
        day = DateTime::FromFields(date);
    }
    return TimeUtils::DateTimeToString(*day);
}

void Toast(std::string_view text) {
    UIUtils::ShowPopAlert(0, text);
}

}  // namespace

InputField& MailBackStage::Field(std::string_view name) const {
    return *node().Require<InputField>(fmt::format("form/{}/field", name));
}

Dropdown& MailBackStage::Choice(std::string_view name) const {
    return *node().Require<Dropdown>(fmt::format("{}/{}/field", name == "all" ? "published" : "form", name));
}

void MailBackStage::ShowRow(std::string_view name, bool shown) const {
    node().At("form").At(name).SetActive(shown);
}

void MailBackStage::Start() {
    node().Require<Button>("btnSend")->onClick.Add({this, &MailBackStage::OnClickSend});
    node().Require<Button>("btnGet")->onClick.Add({this, &MailBackStage::OnClickGet});
    node().Require<Button>("published/btnDel")->onClick.Add({this, &MailBackStage::OnClickDel});
    Choice("games").onValueChanged.Add({this, &MailBackStage::ChooseGame});
    Choice("target").onValueChanged.Add({this, &MailBackStage::ChooseTarget});
    Choice("storeid").onValueChanged.Add({this, &MailBackStage::ChooseStoreRow});
    Choice("all").onValueChanged.Add({this, &MailBackStage::OnDelChange});

    Choice("games").SetOptions(GameStartConfigs::Instance().backOfficeGames);
    Choice("target").SetOptions({"全体玩家", "指定玩家", "创建时间段", "补单邮件"});
    Field("mailname").SetText("系统消息");
    ChooseGame(0);
}

void MailBackStage::ChooseGame(int index) {
    GameStartConfigs& settings = GameStartConfigs::Instance();
    mailLoaded_ = false;
    serverDatas_.Forget();
    selfDatas_.Forget();
    Choice("target").SetValue(0, false);
    ChooseTarget(0);

    const std::string entry = index < std::ssize(settings.backOfficeGames) ? settings.backOfficeGames[index] : "";
    const std::vector<std::string_view> parts = Split(entry, '-');
    const std::optional<int> gameId = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
    // Without an id the tool stays unloaded, so that nothing goes to the game that was chosen before.
    node().At("btnGet").SetActive(gameId.has_value());
    if (!gameId) {
        Toast("该游戏没有编号，请检查设置");
        return;
    }
    settings.gameId = *gameId;
    testBuild_ = std::ranges::count(settings.backOfficeTestGames, entry) > 0;
    GetMailData({});
}

void MailBackStage::ChooseTarget(int index) {
    curTaget_ = static_cast<MailTarget>(index);
    Choice("all").SetOptions({});
    OnDelChange(0);
    Field("roleid").SetText("");
    ResetTimes();
    ShowRow("storeid", curTaget_ == MailTarget::MakeOrders);
    ShowRow("roleid", IsForOnePlayer(curTaget_));
    if (curTaget_ != MailTarget::MakeOrders) {
        return;
    }
    std::vector<std::string> rows;
    for (const StoreConf& row : StoreConfMgr::Instance().GetAllModel()) {
        rows.push_back(fmt::format("{}:{}", row.id, row.des));
    }
    Choice("storeid").SetOptions(std::move(rows));
    Field("mailname").SetText("70030");
    Field("des").SetText("70031");
    ChooseStoreRow(0);
}

void MailBackStage::ResetTimes() {
    const bool byCreation = curTaget_ == MailTarget::CreatTime;
    const std::string now = TimeUtils::GetCurTimeForString();
    Field("sendtime").SetText(now);
    Field("validstarttime").SetText(now);
    Field("validendtime").SetText(MonthsFromNow(1));
    Field("creatstarttime").SetText(byCreation ? now : "");
    Field("createndtime").SetText(byCreation ? MonthsFromNow(3) : "");
    ShowRow("creatstarttime", byCreation);
    ShowRow("createndtime", byCreation);
}

void MailBackStage::ChooseStoreRow(int index) {
    const StoreConf& row = StoreConfMgr::Instance().GetAllModel().at(index);
    if (!row.itemId.empty()) {
        Field("item").SetText(MailForm::ItemsText(row.itemId, row.num));
    }
}

MailForm MailBackStage::Form() const {
    const auto typed = [this](std::string_view name) { return std::string(Trim(Field(name).Text())); };
    return {curTaget_,
            StoreConfMgr::Instance().GetAllModel().at(Choice("storeid").Value()).id,
            typed("mailname"),
            typed("des"),
            typed("item"),
            typed("roleid"),
            typed("creatstarttime"),
            typed("createndtime"),
            typed("validstarttime"),
            typed("validendtime"),
            typed("sendtime")};
}

std::string MailBackStage::Account() const {
    return IsForOnePlayer(curTaget_) ? Form().roleid : MailRecords::BroadcastAccount(testBuild_);
}

MailShelf& MailBackStage::Shelf() {
    return IsForOnePlayer(curTaget_) ? selfDatas_ : serverDatas_;
}

void MailBackStage::GetMailData(Action done) {
    node().At("published").SetActive(true);
    mailLoaded_ = Account().empty();
    if (mailLoaded_) {
        Toast("玩家id为空，无法获取邮件");
        return;
    }
    const char* key = IsForOnePlayer(curTaget_) ? MailRecords::SelfMailDataKey : MailRecords::MailDataKey;
    Shelf().Read(Account(), key, {this, [this, done = std::move(done)] {
                                      mailLoaded_ = true;
                                      done();
                                  }});
}

void MailBackStage::OnClickGet() {
    GetMailData({this, &MailBackStage::ListMail});
}

void MailBackStage::ListMail() {
    std::vector<std::string> options;
    for (const MailData& mail : List() ? *List() : MailDataList()) {
        options.push_back(fmt::format("{}_{}", StringConfMgr::GetLanguage(mail.name), mail.sendTime));
    }
    Choice("all").SetOptions(std::move(options));
    OnDelChange(0);
}

void MailBackStage::OnDelChange(int index) {
    const bool listed = List() && index < std::ssize(Choice("all").Options()) && index < std::ssize(*List());
    node().Require<Label>("published/txtHistory")->SetText(listed ? MailForm::Describe((*List())[index]) : "");
}

bool MailBackStage::RequireLoaded() const {
    if (!mailLoaded_) {
        Toast("邮件获取中，稍等");
    }
    return mailLoaded_;
}

void MailBackStage::OnClickSend() {
    if (!RequireLoaded()) {
        return;
    }
    const std::variant<MailData, std::string> checked = Form().Check();
    if (const auto* complaint = std::get_if<std::string>(&checked)) {
        Toast(*complaint);
    } else if (IsForOnePlayer(curTaget_)) {
        GetMailData({this, [this, mail = std::get<MailData>(checked)] { Append(mail); }});
    } else {
        Append(std::get<MailData>(checked));
    }
}

void MailBackStage::Append(const MailData& mail) {
    if (!List()) {
        Toast(IsForOnePlayer(curTaget_) ? "发布失败" : "请先获取邮件");
    } else if (std::ranges::count(*List(), mail.id, &MailData::id) > 0) {
        Toast("存在相同邮件，慢点发");
    } else if (List()->size() >= MailRecords::kMostMails) {
        // A player's statuses would not cover another.
        Toast("邮件过多，请先删除旧邮件");
    } else {
        MailDataList list = *List();
        list.push_back(mail);
        Store(std::move(list), "发布成功", "发布失败");
    }
}

void MailBackStage::OnClickDel() {
    if (RequireLoaded()) {
        UIUtils::ShowSurePop("确定删除邮件吗？", {this, &MailBackStage::OnSureDel});
    }
}

void MailBackStage::OnSureDel() {
    if (!RequireLoaded()) {
        return;
    }
    // Only a mail that the operator can see in the list may go.
    const int index = Choice("all").Value();
    if (!List() || index >= std::ssize(Choice("all").Options()) || index >= std::ssize(*List())) {
        Toast("请先获取邮件");
        return;
    }
    MailDataList list = *List();
    list.erase(list.begin() + index);
    Store(std::move(list), "删除成功", "删除失败");
}

void MailBackStage::Store(MailDataList list, const char* succeeded, const char* failed) {
    Shelf().Write(std::move(list), {this, [this, succeeded, failed](bool stored) {
                                        ListMail();
                                        Toast(stored ? succeeded : failed);
                                    }});
}

}  // namespace bellhop
