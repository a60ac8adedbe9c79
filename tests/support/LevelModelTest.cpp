/*
 * Sets up the game's progress model on small tables and bare windows, without running a level on
 * screen. The constructor builds the UI nodes, and Start then resets the singletons, supplies data
 * and windows, saves progress and initialises the models, in that order. A test drives the models
 * from there and reads the outcome in two ways: from the windows left open, through TakeWindows
 * and WindowArgs, and from the event names that Record collects. The singletons are shared by the
 * whole process, so they are reset both at Start and at the end.
 */
#include "tests/support/LevelModelTest.h"

#include "engine/scene/Node.h"
#include "framework/events/EvtManager.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "hub/state/GlobCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// A window without a prefab.
class NotedWindow : public WindowBase {
public:
    NotedWindow() : WindowBase(WinType::Main) {}

    void Init(std::string_view, Node&) override {}
    // The arguments stay in the window, and the caller gets a reference to them that is good only
    // as long as the window is.
    const Args& Arguments() const { return winDatas; }
};

// Used both to register the windows and to look for open ones, so a window that a test may open
// has to be listed here. The order here is also the order in which TakeWindows names them.
constexpr std::array kNotedWindows{
    WinName::ChapterChange, WinName::DisplayItem,     WinName::Express,     WinName::Fail,
    WinName::Fight,         WinName::FightResult,     WinName::HotelUnlock, WinName::LevelTarget,
    WinName::Main,          WinName::NotEnough,       WinName::ReLive,      WinName::RecovErenergy,
    WinName::SpurLevel,     WinName::SpurLevelTicket, WinName::Store,       WinName::Upgrade,
};

}  // namespace

// Plain nodes take the place of a UI prefab. The root carries "UIRoot" both as its name and as its
// tag, and the four panels start empty.
LevelModelTest::LevelModelTest() {
    Node& uiRoot = scene.Root().AddChild("UIRoot");
    uiRoot.tag = "UIRoot";
    for (const char* panel : {"MainPanel", "PopPanel", "TipPanel", "ShieldPanel"}) {
        uiRoot.AddChild(panel);
    }
}

LevelModelTest::~LevelModelTest() {
    // The body of a destructor runs before the members are destroyed, so the singletons let go
    // while the scene, the assets and the audio they may refer to still exist.
    Singletons::Reset();
}

void LevelModelTest::Start(const std::map<int, int>& chapterProgress) {
    // The reset comes first because the clock, the windows and the models set up below live in
    // singletons; a later reset would throw that work away.
    Singletons::Reset();
    TimeUtils::Instance().Anchor(DateTime::DeviceNow());
    UseShippedData();
    // Follows UseShippedData so that the small tables take the place of the shipped ones of the
    // same name.
    SupplyTables();
    RegisterWindows();
    // Given {{11, 11102}}, this saves level 11102 for hotel 11. With no argument nothing is
    // written and the current save stands, which lets a second Start act as a restart. The saves
    // must precede the InitData calls.
    for (const auto& [hotel, level] : chapterProgress) {
        DataUtils::SaveData(PlayerPrefsKey::CHAPTERPROGRESS, hotel, level);
    }
    Level().InitData();
    Items().InitData();
    GlobCompontents::Instance().InitData();
}

// Victory is declared straight after the start, with no guests served and no goal reached in
// between.
void LevelModelTest::Win() {
    Level().StartFight();
    Level().OnVictory();
}

// The names come in the order of kNotedWindows, not in the order of opening, and each at most
// once. Expected lists in tests must follow that order.
std::vector<std::string> LevelModelTest::TakeWindows() {
    std::vector<std::string> shown;
    for (const std::string_view name : kNotedWindows) {
        if (WindowMgr::Instance().HasShow(name)) {
            shown.emplace_back(name);
            WindowMgr::Instance().CloseWin(name);
        }
    }
    return shown;
}

// Works only for names in kNotedWindows, since those are registered as NotedWindow. Call it before
// TakeWindows, which closes the window.
const Args& LevelModelTest::WindowArgs(std::string_view winName) {
    return Weak(WindowMgr::Instance().GetWindow<NotedWindow>(winName))->Arguments();
}

void LevelModelTest::Record(std::string_view eventName) {
    // The listener captures the view and not the text behind it, so the name must outlive the
    // listener; a string literal or a constant does. An event raised twice is noted twice.
    EvtManager::Instance().AddListener(eventName, {this, [this, eventName] { events.emplace_back(eventName); }});
}

void LevelModelTest::RegisterWindows() {
    for (const std::string_view name : kNotedWindows) {
        WindowMgr::Instance().Register<NotedWindow>(name);
    }
}

void LevelModelTest::SupplyTables() {
    // Each string is one row of comma-separated cells, and a cell with commas of its own stands in
    // quotes: 1009 is followed by the single cell "1,3". The raw strings keep those quotes
    // readable.
    SetTable("global", {
                           R"(1001,"20,3,3;40,5,2,4001,30;15,2|0,0,3;0,0,2,4001,10;0,0")",
                           "1004,1.5",
                           "1005,0.5",
                           R"(1009,"1,3")",
                           R"(1010,"5,30")",
                           "1011,2",
                           R"(1014,"11,100,4|12,200,6|13,300,8")",
                           R"(1018,"99999,1002,20")",
                           R"(1017,"2001,2006")",
                           R"(1019,"200,2,-1")",
                           R"(1020,"11102,11103")",
                           R"(1021,"11102,11103,12101")",
                           "1033,5",
                           R"(1037,"11103,11103")",
                           "1039,UpgradeWin 11102",
                           "1040,11101",
                           R"(1056,"3,60|4,600|5,36000")",
                           R"(1058,"10,5")",
                           "3002,1",
                       });
    // The second cell of each row is a level id that has a row in that hotel's level table below:
    // 11103, 12101 and 13101. Change them together.
    SetTable("chapter", {
                            R"(11,11103,,,,"1,1,1,1,1,1","7,6,3,4","1.1,0.9",3,,,1001,)",
                            R"(12,12101,,,,"2,2,2,2,2,2","8,6,3,4","1,1",4,,,1001,)",
                            R"(13,13101,,,,"3,3,3,3,3,3","9,6,3,4","1,1",5,,,1101,)",
                        });
    SetTable("item", {
                         "2,,,1,,",
                         "7,,,9,,",
                         "8,,,10,,",
                         "9,,,10,,",
                         "10,,,8,,",
                         "1001,,,3,gold,",
                         "1002,,,3,,",
                         "1003,,,3,,",
                         "1004,,,2,,",
                         "1101,,,3,silver,",
                         "2002,,,4,,",
                         "3102,,,5,,",
                         "4001,,,7,,",
                     });
    SetTable("levelitem", {
                              R"(2,2,"1002,1",0,MakeSpeed,,)",
                              R"(3,3,"1002,1",0,DoubleGold,,)",
                              R"(4001,4001,"1002,1",0,MoveSpeed,,)",
                          });
    SetTable("functionopen", {"1,SIGN,11102,", "3,3,0,", "14,SpurLevel,11103,"});

    // The guest names in a level row are keys of Chapter11_customers: 11101 brings plain, late,
    // singer and hungry. A name used here needs a row there.
    SetTable("Chapter11_level", {
                                    R"(11101,1,20,5,Gold,10,4,1,"plain,late,singer,hungry","11201,11202|11203",0,0,)",
                                    R"(11102,2,30,0,Like,2,4,1,"bather,plain,singer",,0,0,)",
                                    R"(11103,3,30,2,Key,1,4,2,"bather,singer",,0,0,)",
                                    "11501,1,30,0,Gold,1,4,1,plain,,0,1,",
                                    "11502,2,30,0,Gold,1,4,1,plain,,0,1,",
                                    "11503,3,30,0,Gold,1,4,1,plain,,0,1,",
                                    "11504,4,30,0,Gold,1,4,1,plain,,0,1,",
                                    "11505,5,30,0,Gold,1,4,1,plain,,0,1,",
                                    "11506,6,30,0,Gold,1,4,1,plain,,0,1,",
                                });
    SetTable("Chapter11_customers", {
                                        R"(plain,11001,"CheckIn,Room,CheckOut,Leave",0,0,,)",
                                        R"(late,11001,"CheckIn,Room,CheckOut,Leave",0,1.5,,)",
                                        R"(hungry,11001,"CheckIn,Room,CheckOut,Leave",2,0,,)",
                                        R"(bather,0,"BathHouse,Leave",0,0,11201,1)",
                                        R"(singer,0,"Arena,Leave",0,0,15820,1)",
                                    });
    // The ids are used elsewhere: guests name 11001, level 11101 names 11201 to 11203, and the
    // need and recommend tables below refer to some of them too.
    SetTable("Chapter11_installation",
             {
                 R"(11001,0,"0,2,0","100,200,300","5,6,7,8","10,11,12,13",,"0,601,3600",11101,,,"9,10",,0,0,,Room,3)",
                 R"(11002,0,,,"5,6,7,8","10,11,12,13",,,11101,,,,,0,11001,,Room,1)",
                 R"(11201,0,"0,0","50,60",,,"4,6","1200,1200",11102,,,,,0,0,,Machine,3)",
                 "11202,0,,,,,3,,11101,,,,,0,0,,Food,1",
                 "11203,0,,,,,20,,11101,,,,,0,0,,BathHouse,1",
             });
    SetTable("Chapter11_need", {R"(1103,"11201,11202")"});
    // Installation 11001 appears twice, and the last cells run 3, 1, 2, so the order of the rows
    // differs from the order of those cells.
    SetTable("Chapter11_recommend", {"11001,3,3", "11201,2,1", "11001,2,2"});

    SetTable("Chapter12_level",
             {"12101,1,30,0,Gold,1,4,1,,,0,0,", "12102,2,30,0,Gold,1,4,1,,,0,0,", "12501,1,30,0,Gold,1,4,1,,,0,1,"});
    SetTable("Chapter13_level", {"13101,1,30,0,Gold,1,4,1,,,0,0,"});
    // These tables are supplied without rows, so that hotels 12 and 13 have nothing in them.
    for (const char* empty : {"Chapter12_installation", "Chapter12_recommend", "Chapter13_installation"}) {
        SetTable(empty, {});
    }
}

}  // namespace bellhop
