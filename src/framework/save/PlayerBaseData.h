#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/save/LoginUserInfo.h"

namespace bellhop {

/// Who the player is: role id, name, avatar and the platform's login record.
class PlayerBaseData : public Singleton<PlayerBaseData> {
public:
    /// The account key of every backend request.
    const std::string& RoleId() const { return roleId_; }
    const std::string& Name() const { return name_; }
    int Headid() const { return headId_; }
    int HeadBoxId() const { return headBoxId_; }
    bool IsBound() const { return userInfo && userInfo->bindStatus; }

    /// The setters save their value.
    void SetName(std::string name);
    void SetHeadid(int id);
    void SetHeadBoxId(int id);

    /// A platform login. A saved name holds over the platform's.
    void OnLogined(const LoginUserInfo& info);

    /// A local login: the device is the account, and it is not bound.
    void OnLogined();

    void RandomName();

    /// Loads the avatar and the frame; the arguments are what a new player wears.
    void InitData(int firstHeadId, int firstHeadBoxId);

    /// Refuses a name with a reserved character, or one that `checkNameTaken` knows.
    bool ChangeName(std::string_view newname);
    bool ChangedHead(int id);
    bool ChangedHeadBox(int id);

    /// Absent after a local login.
    std::optional<LoginUserInfo> userInfo;

    /// Sets its flag when somebody in the league's ranking has that name.
    Callback<std::string_view, bool&> checkNameTaken;

    /// Sends an analytics event: its name, and the name and the value of its one property.
    Callback<std::string_view, std::string_view, const std::string&> report;

private:
    void LoadName(std::string offered);

    std::string roleId_;
    std::string name_;
    int headId_ = 0;
    int headBoxId_ = 0;
};

}  // namespace bellhop
