#include "platform/analytics/GuiYinMgr.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/data/JsonFields.h"
#include "engine/net/Form.h"
#include "engine/net/Http.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/ZLogger.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/TimeUtils.h"
#include "platform/cloud/AESEncryption.h"

namespace bellhop {
namespace {

constexpr int kFenPerYuan = 100;
constexpr int kFirstNonce = 100;
constexpr int kNonceLimit = 1000;

/// What the two platforms call an action; empty when one takes no report of it.
struct ActionNames {
    GuiYinAction action;
    std::string_view conversion;
    std::string_view clue;
};

constexpr std::array<ActionNames, 5> kActionNames{{{GuiYinAction::Active, "", "0"},
                                                   {GuiYinAction::Register, "CREATE_ROLE", "1"},
                                                   {GuiYinAction::Purchase, "PURCHASE", "2"},
                                                   {GuiYinAction::SecondStay, "START_APP", "6"},
                                                   {GuiYinAction::WatchAd, "", "25"}}};

ActionNames NamesOf(GuiYinAction action) {
    const auto found = std::ranges::find(kActionNames, action, &ActionNames::action);
    return found != kActionNames.end() ? *found : ActionNames{action, "", ""};
}

int ReportedValue(GuiYinAction action, int value) {
    return action == GuiYinAction::Purchase ? value * kFenPerYuan : value;
}

void PostJson(std::string url, const JsonFields::Json& record, HttpReply reply) {
    Http::Send({.method = HttpMethod::Post,
                .url = std::move(url),
                .body = JsonFields::Write(record),
                .headers = {{"Content-Type", "application/json"}, {"cache-control", "no-cache"}}},
               std::move(reply));
}

std::string SignedClueAddress() {
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    const std::string timestamp = std::to_string(TimeUtils::GetCurTimeStamp());
    const std::string nonce = std::to_string(Random::Range(kFirstNonce, kNonceLimit));
    std::array parts{settings.ttToken, nonce, timestamp};
    std::ranges::sort(parts);
    const std::string signature = AESEncryption::SHAEncryptor(parts[0] + parts[1] + parts[2]);
    return settings.ttUrl + "?" + EncodeForm({{"timestamp", timestamp}, {"nonce", nonce}, {"signature", signature}});
}

}  // namespace

void GuiYinMgr::UploadConversion(GuiYinAction action, int value) {
    const std::string_view type = NamesOf(action).conversion;
    if (type.empty()) {
        return;
    }
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    const JsonFields::Json record{
        {"action_time", TimeUtils::GetCurTimeStamp()},
        {"user_id", {{"wechat_app_id", settings.appId}, {"wechat_openid", PlayerBaseData::Instance().RoleId()}}},
        {"trace", {{"click_id", gdtClickId}}},
        {"action_type", type},
        {"action_param", {{"value", ReportedValue(action, value)}}}};
    PostJson(settings.conversionUrl, {{"actions", JsonFields::Json::array({record})}}, {});
}

void GuiYinMgr::UploadClue(GuiYinAction action, int value) {
    const std::string_view type = NamesOf(action).clue;
    if (type.empty()) {
        return;
    }
    const JsonFields::Json record{{"clue_token", ttClickId},
                                  {"union_id", DataUtils::GetStringData(PlayerPrefsKey::WxUuid)},
                                  {"open_id", PlayerBaseData::Instance().RoleId()},
                                  {"event_type", type},
                                  {"props", {{"pay_amount", ReportedValue(action, value)}}}};
    PostJson(SignedClueAddress(), record,
             {this, [](const HttpResponse& response) { ZLogger::LogError(response.body); }});
}

}  // namespace bellhop
