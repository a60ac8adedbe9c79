/*
 * Fills a sound row from its table cells in column order, then derives the clip's address.
 */
#include "framework/audio/SoundConf.h"

#include <fmt/format.h>

#include "framework/tables/TableRow.h"

namespace bellhop {

void SoundConf::SetProperty(TableRow& row) {
    const auto readType = [this](std::string_view cell) {
        if (cell == "Music") {
            soundType = SoundType::Music;
        } else if (cell == "Audio") {
            soundType = SoundType::Audio;
        }
        return soundType != SoundType::None;
    };
    row.Read(id, name, Converted{readType}, mutexsoundid, mutexandstopsoundid, mutexgaptime, delay, isloop, volume,
             weaken, fadeoutTime);
    // Needs the name and type just read: "click" of type Audio gives
    // "Assets/Arts/Sound/click.wav", while any other type gives mp3.
    res = fmt::format("Assets/Arts/Sound/{}.{}", name, soundType == SoundType::Audio ? "wav" : "mp3");
}

}  // namespace bellhop
