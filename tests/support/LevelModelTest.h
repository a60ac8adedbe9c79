#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "framework/events/Args.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "tests/support/FrameworkTest.h"
#include "ui/window/WinName.h"

namespace bellhop {

/// The fixture for progress, inventory, upgrades and the level controller: three tiny hotels (the tables are in
/// LevelModelTest.cpp), and windows that only note that they were opened. No asset is ever loaded.
class LevelModelTest : public FrameworkTest, public Tracked {
protected:
    LevelModelTest();
    ~LevelModelTest() override;

    /// Starts play as a new run of the game would, on the current save with that progress by hotel added to it.
    void Start(const std::map<int, int>& chapterProgress = {});

    /// Prepares and wins the current level, in the model only.
    static void Win();

    /// The names of the windows on show. They are closed, so that the next call tells what has opened since.
    static std::vector<std::string> TakeWindows();
    static const Args& WindowArgs(std::string_view winName);

    /// Notes the event's name in `events` whenever it is raised.
    void Record(std::string_view eventName);

    static LevelCompontents& Level() { return LevelCompontents::Instance(); }
    static ItemComponent& Items() { return ItemComponent::Instance(); }
    static UpgradeCompontents& Upgrades() { return UpgradeCompontents::Instance(); }
    static HotelConfigHepler& Tables() { return HotelConfigHepler::Instance(); }

    Assets assets;
    Audio audio;
    Scene scene;
    std::vector<std::string> events;

private:
    static void SupplyTables();
    static void RegisterWindows();
};

}  // namespace bellhop
