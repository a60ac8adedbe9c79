/*
 * Registers the back office's component types, then points a game already constructed at its
 * backend and clock and loads the configs. The chosen prefab is created from the callback given to
 * that loading, so it must not be expected right after the call.
 */
#include "app/backoffice/BackOffice.h"

#include <fmt/format.h>

#include "app/wiring/StandIns.h"
#include "engine/prefab/ComponentTypes.h"
#include "framework/resources/ResMgr.h"
#include "framework/tables/ConfigsMgr.h"
#include "framework/time/TimeUtils.h"
#include "platform/backoffice/MailBackStage.h"
#include "platform/backoffice/TestDemo.h"
#include "platform/backoffice/TestRes.h"
#include "platform/backoffice/TestUi.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AddBackOfficeTypes(ComponentTypes& components) {
    components.Add<MailBackStage>("MailBackStage");
    components.Add<TestDemo>("TestDemo");
    components.Add<TestRes>("TestRes");
    components.Add<TestUi>("TestUi");
    components.Add<TestUiCell>("TestUiCell");
}

void OpenBackOffice(std::string_view scene, const std::filesystem::path& profile) {
    AddBackOfficeTypes(ComponentTypes::Get());
    StandIns::UseBackendOf(profile);
    TimeUtils::Instance().Anchor(DateTime::DeviceNow());
    // The lambda owns the finished address, because `scene` is only a view and may be gone when
    // the callback runs.
    ConfigsMgr::Instance().InitConfigs(
        {kUnowned, [address = fmt::format("Assets/Prefabs/BackOffice/{}.prefab", scene)] {
             Assets::Get().InstantiateNow(address, WindowMgr::Instance().MainPanel());
         }});
}

}  // namespace bellhop
