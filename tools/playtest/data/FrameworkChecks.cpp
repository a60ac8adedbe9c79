/*
 * Checks the sprites, settings, strings, filtered words and sounds that are not tied to a hotel or
 * a feature.
 */
#include "framework/audio/SoundConf.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/SensitiveWordsConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "platform/backoffice/AtlasConf.h"
#include "playtest/data/DataCheck.h"

namespace bellhop {

void CheckFrameworkTables(DataCheck& check) {
    check.Table<AtlasConfMgr>("atlasconf", [&](const AtlasConf& row) { check.RequireSprite(row.dep); });
    // Even without a row check, an empty table or a repeated key is a fault.
    check.Table<GlobalConfMgr>("global");
    check.Table<StringConfMgr>("string",
                               [&](const StringConf& row) { check.Require(!row.chinese.empty(), "is empty"); });
    check.Table<SensitiveWordsConfMgr>("shield");
    check.Table<SoundConfMgr>("sound", [&](const SoundConf& row) {
        check.RequireAsset(row.res);
        // Pointers spare a copy of both lists. Their ids refer back to this same table, and an id
        // of 0 passes.
        for (const std::vector<int>* others : {&row.mutexsoundid, &row.mutexandstopsoundid}) {
            for (const int id : *others) {
                check.RequireSound(id);
            }
        }
    });
}

}  // namespace bellhop
