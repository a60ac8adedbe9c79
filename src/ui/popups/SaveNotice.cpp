#include "ui/popups/SaveNotice.h"

#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "framework/tables/ConfigsMgr.h"
#include "framework/text/StringConfMgr.h"
#include "ui/popups/SaveTexts.h"

namespace bellhop {

void SaveNotice::OnCreate() {
    notice_ = &node().At("notice");
}

void SaveNotice::Update() {
    const bool failing = Preferences::Failing();
    if (failing == notice_->Active()) {
        return;
    }
    if (failing) {
        // Saving can fail before the tables have loaded, and a table that is read early stays empty for the run.
        if (!ConfigsMgr::Instance().Loaded()) {
            return;
        }
        notice_->Require<Label>("txtTitle")->SetText(StringConfMgr::GetLanguage(Text::SaveFailing));
        notice_->Require<Label>("txtRetry")->SetText(StringConfMgr::GetLanguage(Text::SaveRetrying));
    }
    notice_->SetActive(failing);
}

}  // namespace bellhop
