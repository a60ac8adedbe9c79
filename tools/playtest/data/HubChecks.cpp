#include "framework/core/StringUtils.h"
#include "hub/feature/FunctionOpenConf.h"
#include "playtest/data/DataCheck.h"

namespace bellhop {

void CheckHubTables(DataCheck& check) {
    check.Table<FunctionOpenConfMgr>("functionopen", [&](const FunctionOpenConf& row) {
        // The come-back event keeps its own settings where the others have their button's tip.
        if (row.functionType != FunctionOpenType::ComeBack) {
            const std::vector<int> button = StringUtils::ConvertStrToIntArray(row.param);
            check.RequireText(button.size() == 2 ? button[1] : 0);
        }
    });
}

}  // namespace bellhop
