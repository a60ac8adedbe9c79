/*
 * Sends the game's requests to the cloud store and other servers, and hands each response to a
 * callback. A save is first sealed by SealEnvelope as encrypted JSON and then posted by
 * SendEnvelope, while ReadStore posts its query as a plain form. Whatever is sent passes through
 * SendRequest, which commits the preferences, sets the time-out and logs failures. No state is
 * kept between requests, so each callback carries what it needs to judge its own reply.
 */
#include "platform/cloud/HttpUtils.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/JsonFields.h"
#include "engine/net/Form.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/ServerBackData.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "platform/cloud/AESEncryption.h"
#include "platform/cloud/ApiPath.h"

namespace bellhop {
namespace {

std::string StoreAddress(const char* path) {
    // Plain concatenation, so the path has to bring its own leading slash.
    return GameStartConfigs::Instance().backendUrl + path;
}

std::string OpenIdIn(const std::string& roleId, int gameId) {
    // Game 7 and role "42" give "7_42".
    return fmt::format("{}_{}", gameId, roleId);
}

std::optional<std::string> SealEnvelope(const std::string& openId, const std::string& key, const std::string& value) {
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    const std::string envelope = JsonFields::Write(
        {{"open_id", openId}, {"key", key}, {"value", value}, {"game_id", std::to_string(settings.gameId)}});
    ZLogger::Log("保存数据:{}", envelope);
    // A refused key yields nothing here, which SendEnvelope reports as a failed save.
    return AESEncryption::AesEncryptor_Hex(envelope, settings.cipherKey);
}

void SendRequest(HttpRequest request, HttpReply reply) {
    // A server must never know more than the device would after a crash.
    Preferences::Commit();
    // Replaces any time-out that the caller has put into the request.
    request.timeout = HttpUtils::TimeOut;
    Http::Send(std::move(request), {kUnowned, [reply = std::move(reply)](const HttpResponse& response) {
                                        if (!response.Ok()) {
                                            Log::Warning(fmt::format("A request failed with status {}. {}",
                                                                     response.status, response.error));
                                        }
                                        // Runs after a failure too, so a reply handler must not
                                        // take being called as a sign of success.
                                        reply(response);
                                    }});
}

void PostForm(std::string url, const Form& form, HttpReply reply) {
    // The content type names the encoding that EncodeForm gives the body; the two have to change
    // together.
    SendRequest({.method = HttpMethod::Post,
                 .url = std::move(url),
                 .body = EncodeForm(form),
                 .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}},
                std::move(reply));
}

void ReadStore(const Form& form, HttpUtils::ReadBack done) {
    const auto answered = [done = std::move(done)](const HttpResponse& response) {
        ZLogger::LogWarning("{}{}", response.Ok() ? "取得数据：" : "数据获取失败：", response.body);
        // The body is passed on even when the request failed, so the receiver has to test the flag
        // first.
        done(response.Ok(), response.body);
    };
    PostForm(StoreAddress(ApiPath::GetData), form, {kUnowned, answered});
}

/// The answer to a write of `what`, which hands `done` whether the store granted it.
auto JudgeWrite(std::string what, HttpUtils::SaveBack done) {
    // The handler owns its copies of the name and the callback, because the reply comes after the
    // caller has returned. A completed request is not enough for success: Stored is given the body
    // as well, and its verdict is what the callback hears.
    return [what = std::move(what), done = std::move(done)](const HttpResponse& response) {
        const bool saved = ServerBackData::Stored(response.Ok(), response.body, what);
        ZLogger::LogWarning("{}{}", saved ? "保存成功:" : "保存失败:", response.body);
        done(saved);
    };
}

void AnnounceTime(const HttpResponse& response) {
    const auto date = response.headers.find("date");
    // Only the date header counts, not the status, so an error reply that carries one still
    // supplies the server's time. The event goes out in both cases, so a listener is not left
    // waiting when the server cannot be reached.
    const DateTime time =
        date != response.headers.end() ? TimeUtils::FormattingGMT(date->second) : DateTime::DeviceNow();
    Log::Info("IEGetTime" + time.ToString());
    EvtManager::Instance().DispatchEvent(EvtName::OnTimeInited, {time});
}

}  // namespace

std::string HttpUtils::OpenId(const std::string& roleId) {
    return OpenIdIn(roleId, GameStartConfigs::Instance().gameId);
}

void HttpUtils::GetData(const std::string& roleId, const std::string& key, ReadBack done) {
    ReadStore({{"open_id", OpenId(roleId)}, {"key", key}}, std::move(done));
}

void HttpUtils::SaveData(const std::string& key, const std::string& value, SaveBack done) {
    // The role id is read while the envelope is built, so a change of player before the reply does
    // not redirect this save.
    SendEnvelope(GetSaveAes(key, value), key, std::move(done));
}

void HttpUtils::SaveData(const std::string& roleId, const std::string& key, const std::string& value, SaveBack done) {
    SendEnvelope(GetSaveAes(roleId, key, value), key, std::move(done));
}

void HttpUtils::GetTime() {
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    // Without a webUrl the root of the store is asked instead. The body is ignored, so the address
    // needs no particular content.
    SendRequest({.url = settings.webUrl.empty() ? StoreAddress("/") : settings.webUrl}, {this, AnnounceTime});
}

void HttpUtils::GetDataByUrl(const std::string& url, ReadBack done) {
    SendRequest({.url = url},
                {this, [done = std::move(done)](const HttpResponse& response) { done(response.Ok(), response.body); }});
}

void HttpUtils::PostData(const std::string& url, const std::string& data, SaveBack done) {
    // The last segment of the address serves as the name of what was written: "/api/pay/result"
    // gives "result". Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole
    // address is used.
    PostForm(url, {{"data", data}}, {this, JudgeWrite(url.substr(url.rfind('/') + 1), std::move(done))});
}

std::optional<std::string> HttpUtils::GetSaveAes(const std::string& key, const std::string& value) const {
    return GetSaveAes(PlayerBaseData::Instance().RoleId(), key, value);
}

std::optional<std::string> HttpUtils::GetSaveAes(const std::string& roleId, const std::string& key,
                                                 const std::string& value) const {
    return SealEnvelope(OpenId(roleId), key, value);
}

void HttpUtils::GetAllData(ReadBack done) {
    // Uses the same path as GetData, but sends a type in place of a key.
    ReadStore({{"open_id", OpenId(PlayerBaseData::Instance().RoleId())}, {"type", "all"}}, std::move(done));
}

void HttpUtils::GMSaveData(const std::string& roleId, const std::string& key, const std::string& value, int channelId) {
    // The channel id takes the place of the game id in the account, so channel 3 and role "42"
    // address "3_42". With the empty callback, the outcome shows only in the log.
    SendEnvelope(SealEnvelope(OpenIdIn(roleId, channelId), key, value), key, {});
}

void HttpUtils::GMGetAllUserData(const std::string& startDate, const std::string& endDate, ReadBack done) {
    const Form query{{"game_id", std::to_string(GameStartConfigs::Instance().gameId)},
                     {"start_date", startDate},
                     {"end_date", endDate}};
    // The query travels in the address, unlike that of ReadStore, because GetDataByUrl sends no
    // body.
    GetDataByUrl(StoreAddress(ApiPath::GetAllData) + "?" + EncodeForm(query), std::move(done));
}

void HttpUtils::SendEnvelope(const std::optional<std::string>& envelope, const std::string& key, SaveBack done) {
    if (!envelope) {
        ZLogger::LogError("A save was not sent: the setting \"cipherKey\" must have 16 characters");
        // Calling back at once would run the caller's handler before SaveData has returned. The
        // timer keeps a refused key in line with a real reply, which also arrives later.
        TimerMgr::Instance().AddTimer(0, {this, [done] { done(false); }}, false);
        return;
    }
    PostForm(StoreAddress(ApiPath::SaveData), {{"data", *envelope}}, {this, JudgeWrite(key, std::move(done))});
}

}  // namespace bellhop
