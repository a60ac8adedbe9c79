#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/SoundType.h"
#include "framework/tables/TableManager.h"

namespace bellhop {

/// A row of the table "sound"; docs/sound.md explains the columns.
struct SoundConf {
    int id = 0;
    std::string name;
    SoundType soundType = SoundType::None;
    std::vector<int> mutexsoundid;
    std::vector<int> mutexandstopsoundid;
    float mutexgaptime = 0;
    float delay = 0;
    bool isloop = false;
    float volume = 0;
    /// Delay, duration and final volume; any other number of values means no weakening.
    std::vector<float> weaken;
    float fadeoutTime = 0;
    /// The address of the clip.
    std::string res;

    void SetProperty(TableRow& row);
};

class SoundConfMgr : public TableManager<SoundConf, SoundConfMgr> {
public:
    std::string_view TableName() const override { return "sound"; }
};

}  // namespace bellhop
