#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/CloudRecord.h"
#include "framework/save/CloudSource.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/ServerBackData.h"
#include "framework/time/TimeUtils.h"

namespace bellhop {
namespace {

/// How far ahead of the clock a cleared record is stamped, so that it is newer than any save.
constexpr int kClearedRecordLeadSeconds = 100;

}  // namespace

void DataUtils::SyncServerData() {
    CloudSource::Get().Download(std::string(playerSaveDataKey), {&Instance(), &DataUtils::OnSyncEnd});
}

void DataUtils::OnSyncEnd(bool result, const std::string& data) {
    // Starting blank after a refusal, or a reply that makes no sense, would lead to an upload over the player's real
    // record. Only a granted read without a record is a new player.
    const auto reply = ServerBackData::Granted(result, data, std::string(playerSaveDataKey));
    if (reply && reply->data) {
        ZLogger::Log("取得服务器数据：{}", *reply->data);
    }
    // A record that cannot be read is held as one that could not be downloaded: playing on blank would upload over it.
    if (!reply || (reply->data && !CloudRecord::Merge(*reply->data))) {
        Log::Warning("The player's record could not be downloaded");
        EvtManager::Instance().DispatchEvent(EvtName::OnPlayerDataUpdated, {false});
        return;
    }
    EvtManager::Instance().DispatchEvent(EvtName::OnPlayerDataUpdated,
                                         reply->data ? Args{true, *reply->data} : Args{true, nullptr});
}

std::string DataUtils::GetUpLoadData(bool includeLocal) {
    return CloudRecord::Build(CloudSource::Get(), includeLocal);
}

void DataUtils::SaveChangedToServer() {
    // The backend must never hold a record that is later than the disk, which a next start from it would trust over
    // the device; a record that cannot be saved goes with the next upload.
    if (PlayerBaseData::Instance().IsBound() && DataAsyncEnd() && !Instance().uploadsHeld_ &&
        !CloudSource::Get().OnFirstLevel() && Preferences::Commit()) {
        CloudSource::Get().Upload(std::string(playerSaveDataKey), GetUpLoadData(false), {});
    }
}

void DataUtils::ClearData(const Callback<bool>& action) {
    if (!PlayerBaseData::Instance().IsBound()) {
        action(false);
        return;
    }
    const std::string stamp = std::to_string(TimeUtils::GetCurTimeStamp() + kClearedRecordLeadSeconds);
    CloudSource::Get().Upload(std::string(playerSaveDataKey), CloudRecord::Begin(stamp), action);
}

}  // namespace bellhop
