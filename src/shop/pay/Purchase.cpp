#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "platform/sdk/SDKMgr.h"

namespace bellhop {

void SDKMgr::OnPayBack(bool, int productId, int, bool, const std::string&) {
    EvtManager::Instance().DispatchEvent(EvtName::OnPayEnd, {false, productId});
}

void SDKMgr::OnHistoryPayBack(const std::string& json) {
    historyPayData_ = json;
}

bool SDKMgr::CheckHistoryPayData() {
    return false;
}

}  // namespace bellhop
