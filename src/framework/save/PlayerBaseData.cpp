/*
 * Holds the player's identity in memory and mirrors name, avatar and frame into the save. A login
 * sets the role id and settles a name at once: the saved one, else the platform's without reserved
 * characters, else a generated one. InitData runs later, once the cloud record is merged, and
 * reads the saved values again.
 */
#include "framework/save/PlayerBaseData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"

namespace bellhop {
namespace {

constexpr int kNameSuffixes = 100;

/// Among these are the separators of the cloud record and of the saved league ranking.
bool IsReservedInNames(char character) {
    // Nothing in the record is escaped: a name "a;b" would be merged as "a", and "a|b" would be
    // cut into two items. The listed characters are all ASCII, so the bytes of multi-byte UTF-8
    // letters never match.
    return std::string_view("`~!@#$%^&*()_-=+[]{}|<>,./?;:").find(character) != std::string_view::npos;
}

}  // namespace

void PlayerBaseData::SetName(std::string name) {
    name_ = std::move(name);
    DataUtils::SaveData(PlayerPrefsKey::RoleName, name_);
}

void PlayerBaseData::SetHeadid(int id) {
    headId_ = id;
    DataUtils::SaveData(PlayerPrefsKey::RoleHead, id);
}

void PlayerBaseData::SetHeadBoxId(int id) {
    headBoxId_ = id;
    DataUtils::SaveData(PlayerPrefsKey::RoleHeadBox, id);
}

void PlayerBaseData::OnLogined(const LoginUserInfo& info) {
    userInfo = info;
    roleId_ = info.userId;
    LoadName(info.userName);
}

void PlayerBaseData::OnLogined() {
    roleId_ = Preferences::DeviceId();
    LoadName({});
}

void PlayerBaseData::LoadName(std::string offered) {
    name_ = DataUtils::GetStringData(PlayerPrefsKey::RoleName);
    if (!name_.empty()) {
        return;
    }
    // Reserved characters are dropped here rather than refused, so "A|nn" becomes "Ann"; a name
    // made up of nothing else ends empty and gets a generated one.
    std::erase_if(offered, IsReservedInNames);
    if (offered.empty()) {
        RandomName();
    } else {
        SetName(std::move(offered));
    }
}

void PlayerBaseData::RandomName() {
    // Stamp 1700000000 with suffix 42 gives "BOSS_170000000042"; the suffix tells apart names made
    // within the same second.
    SetName(fmt::format("BOSS_{}{}", TimeUtils::GetCurTimeStamp(), Random::Range(0, kNameSuffixes)));
}

void PlayerBaseData::InitData(int firstHeadId, int firstHeadBoxId) {
    headId_ = DataUtils::GetIntData(PlayerPrefsKey::RoleHead, firstHeadId);
    headBoxId_ = DataUtils::GetIntData(PlayerPrefsKey::RoleHeadBox, firstHeadBoxId);
    // The cloud record is merged after the login and may have brought the name from another device.
    if (std::string saved = DataUtils::GetStringData(PlayerPrefsKey::RoleName); !saved.empty()) {
        name_ = std::move(saved);
    }
}

bool PlayerBaseData::ChangeName(std::string_view newname) {
    // Starts as false because the callback only ever sets the flag.
    bool taken = false;
    checkNameTaken(newname, taken);
    if (taken || std::ranges::any_of(newname, IsReservedInNames)) {
        return false;
    }
    SetName(std::string(newname));
    return true;
}

bool PlayerBaseData::ChangedHead(int id) {
    report("headchange", "head_id", std::to_string(id));
    SetHeadid(id);
    return true;
}

bool PlayerBaseData::ChangedHeadBox(int id) {
    report("headboxchange", "headbox_id", std::to_string(id));
    SetHeadBoxId(id);
    return true;
}

}  // namespace bellhop
