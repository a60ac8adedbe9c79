#include "hub/feature/FunctionOpenCompontents.h"

#include <algorithm>

#include "hub/feature/FunctionOpenConf.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {

bool FunctionOpenCompontents::CheckFunctiongIsOpen(FunctionOpenType type, [[maybe_unused]] int offerId) const {
    const FunctionOpenConf* row = GetConf(type);
    return row && LevelCompontents::Instance().CurMaxLevel() > row->limit;
}

const FunctionOpenConf* FunctionOpenCompontents::GetConf(FunctionOpenType type) const {
    const std::vector<FunctionOpenConf>& rows = FunctionOpenConfMgr::Instance().GetAllModel();
    const auto found = std::ranges::find(rows, type, &FunctionOpenConf::functionType);
    return found != rows.end() ? &*found : nullptr;
}

}  // namespace bellhop
