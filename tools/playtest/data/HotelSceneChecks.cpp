// A hotel's prefab, held against its tables.

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/prefab/NodeBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/presentation/SpineAniHandle.h"
#include "hub/scene/SceneControl.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/SRForLv.h"
#include "level/stand/StandPosMap.h"
#include "level/stop/AttachControl.h"
#include "playtest/data/DataCheck.h"

namespace bellhop {
namespace {

// Part, handle, skeleton and rig are followed one by one, and a null anywhere leaves `rig` null.
// Every name then fails, so a missing part shows up once for each animation it should play.
void RequireAnimationsOf(const DataCheck& check, const Node* part, const std::vector<std::string>& names) {
    const auto* handle = part ? part->Get<SpineAniHandle>() : nullptr;
    const Skeleton* skeleton = handle ? handle->GetSkeleton() : nullptr;
    const Rig* rig = skeleton ? skeleton->GetRig().get() : nullptr;
    for (const std::string& name : names) {
        check.Require(rig && rig->FindAnimation(name), fmt::format("needs a skeleton that plays \"{}\"", name));
    }
}

/// A character that an installation brings with it has a skeleton on its child "Spine" that plays these.
void RequireAnimationsOfActor(const DataCheck& check, std::string_view prefab, const std::vector<std::string>& names) {
    // This prefab is loaded by its own path rather than found in the hotel's scene, so it is built
    // here just to read its skeleton.
    const auto blueprint = Assets::Get().LoadNow<Blueprint>(prefab);
    if (!blueprint) {
        return;
    }
    NodeBuilder builder(blueprint);
    // The skeleton is taken straight from the child, whereas `RequireAnimationsOf` reaches it
    // through a `SpineAniHandle`.
    const Skeleton* skeleton = builder.Root().Get<Skeleton>("Spine");
    const Rig* rig = skeleton ? skeleton->GetRig().get() : nullptr;
    for (const std::string& name : names) {
        check.Require(rig && rig->FindAnimation(name),
                      fmt::format("{} needs a skeleton that plays \"{}\"", prefab, name));
    }
}

/// Both bodies of a guest's car drive, halt and stand in each of the three colours, and have their rear parts.
void CheckGuestCars(const DataCheck& check) {
    // The colour is a digit at the end of the name: body 1 in colour 2 needs "move2", "idle2" and
    // "stop2" in its rig and the sprite "che1-hou2.png". That makes eighteen animations and six
    // sprites in all. If a rig does not load, each of its nine animations fails.
    for (int body = 1; body <= 2; ++body) {
        const auto rig = Assets::Get().LoadNow<Rig>(
            fmt::format("Assets/Arts/Spine/ScenesLevel15/che{0}/che{0}_SkeletonData.asset", body));
        for (int colour = 1; colour <= 3; ++colour) {
            for (const std::string_view animation : {"move", "idle", "stop"}) {
                check.Require(rig && rig->FindAnimation(fmt::format("{}{}", animation, colour)),
                              fmt::format("car {} cannot play \"{}{}\"", body, animation, colour));
            }
            check.RequireSprite(fmt::format("Assets/Arts/Spine/ScenesLevel15/che{}/che{}-hou1.png", body, colour));
        }
    }
}

// A model without a `spineAniHandle` passes unchecked, as the loop's condition is false from the
// start. Otherwise each level has a set of four: a machine with top level 2 needs "idle1" to
// "close1" and "idle2" to "close2", all on its part "Spine".
void CheckMachineRig(const DataCheck& check, const HotelInstallationModel& model) {
    for (int level = 1; model.spineAniHandle && level <= TopLevel(model.thingId); ++level) {
        const std::string n = std::to_string(level);
        RequireAnimationsOf(check, model.FindPart("Spine"), {"idle" + n, "work" + n, "open" + n, "close" + n});
    }
}

// The type in the table row, not the model, decides which parts and animations are wanted. The
// names here must match those in the art exactly, so an animation renamed there has to be renamed
// here as well.
void CheckParts(const DataCheck& check, const HotelInstallationModel& model, const HotelInstallationConf& row) {
    using Type = HotelInstallationType;
    switch (row.installationType) {
        case Type::Food:
            // A model in the scene must not point at a dish's row, so reaching this case is itself
            // the failure.
            check.Require(false, "its row is a dish");
            break;
        case Type::Kitchen:
            // A kitchen is checked twice over: its own machine for every level, and the chef,
            // whose animations carry no level.
            CheckMachineRig(check, model);
            RequireAnimationsOfActor(check, "Assets/Prefabs/Scenes/Level_14/Chef.prefab",
                                     {"idle", "move2", "move3", "move4", "cook"});
            break;
        case Type::BathHouse:
            RequireAnimationsOfActor(check, "Assets/Prefabs/Scenes/Level_14/Monkey.prefab",
                                     {"stand", "move", "stand-shower"});
            break;
        case Type::Valet:
            CheckGuestCars(check);
            break;
        case Type::Machine:
        case Type::SideDish:
        case Type::Steamer:
        case Type::DropOff:
            CheckMachineRig(check, model);
            break;
        case Type::PreCheckin:
            RequireAnimationsOf(check, model.FindPart("Spine"), {"idle", "idle_char"});
            break;
        // The crowd and the lights are separate parts with separate skeletons. The crowd needs its
        // three fillings and also the four passages between neighbouring ones.
        case Type::Arena:
            RequireAnimationsOf(check, model.FindPart("QunZong"),
                                {"noone", "some", "all", "noneToSome", "someToAll", "allToSome", "someToNone"});
            RequireAnimationsOf(check, model.FindPart("Light"),
                                {"close", "open", "ren-open", "ren-close", "stand-hong", "stand-huang", "stand-lan"});
            break;
        case Type::CarPack:
            RequireAnimationsOf(check, model.FindPart("LanGan"), {"open", "open_idle", "close", "close_idle"});
            break;
        case Type::Room:
        case Type::DinnerTable:
            // Rooms and dinner tables have to be there from the start: `unlock` may be at most the
            // id of the hotel's first main level.
            check.Require(row.unlock <= HotelIds::MainLevel(HotelIds::HotelOf(row.id), 1), "cannot be locked");
            break;
        default:
            break;
    }
}

void CheckModel(const DataCheck& check, const SceneControl& scene, const HotelInstallationModel& model) {
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(model.thingId);
    // Everything below depends on the row, so a model whose `thingId` has none is passed over.
    if (!row) {
        return;
    }
    check.RequireSound(model.workSoundId);
    CheckParts(check, model, *row);
    // `FollowedId` is given the model's own id and answers the one whose levels the sprite shows,
    // so the top level is asked anew for each sprite. Level 1 is not asked for: with a top level
    // of 3, levels 2 and 3 must have a sprite.
    for (const SRForLv* sprite : model.node().GetAllBelow<SRForLv>()) {
        for (int level = 2; level <= TopLevel(sprite->FollowedId(row->id)); ++level) {
            check.Require(sprite->SpriteAt(level), fmt::format("{} lacks level {}", sprite->node().name, level));
        }
    }
    // A 0 on either side of a pair stands for nothing needed or nothing handed out. A needed item
    // must be the output of some stop in the same scene.
    for (const auto& [needId, outId] : model.needAndOutList) {
        check.Require(needId == 0 || scene.GetAttachControlByOutId(needId), fmt::format("nothing makes {}", needId));
        // The cleaning item's sprites go by the word "clean", as in "food-clean-1", instead of by
        // its id.
        const std::string name = outId == scene.curCleanId ? "clean" : std::to_string(outId);
        // Needs are left out because their sprites are named "need-" and follow from the need
        // table. An id without an installation row has top level 0 and asks for no sprite.
        for (int level = 1; outId != 0 && !HotelIds::IsNeed(outId) && level <= TopLevel(outId); ++level) {
            check.RequireSprite(fmt::format("food-{}-{}", name, level));
        }
    }
}

void CheckStop(const DataCheck& check, const StandPosMap& stands, const AttachControl& stop) {
    // `all_of` is true for an empty list, so a stop may have no stands for guests, but its waiter
    // and taxi stands are always looked up.
    check.Require(stands.HasStand(stop.rolePosIndex) && stands.HasStand(stop.taxiPosIndex) &&
                      std::ranges::all_of(stop.guestPosIndexs, [&](int stand) { return stands.HasStand(stand); }),
                  "names a stand that is not there");
}

/// Every stop on a guest's way is there, and everything that guests order is made.
void CheckVisits(DataCheck& check, const SceneControl& scene, int hotel) {
    const auto has = [&](OrderType kind) { return scene.GetAttachControl(kind) != nullptr; };
    for (const GuestOrderConf& guest : HotelConfigHepler::Instance().GetHotelGuestOrderConfs(hotel)) {
        check.SetRow("guest " + guest.id);
        for (const OrderType kind : guest.path) {
            // Rooms and dinner tables can stand in for each other: a path with `Room` passes in a
            // hotel that has just a `DinnerTable` stop, and the other way round. `CheckOut` passes
            // without a stop of its own.
            const bool isLodging = kind == OrderType::Room || kind == OrderType::DinnerTable;
            const bool found = has(kind) || kind == OrderType::CheckOut ||
                               (isLodging && (has(OrderType::Room) || has(OrderType::DinnerTable)));
            check.Require(found, fmt::format("there is no {} stop", EnumName(kind)));
        }
    }
    for (const LevelConf& level : HotelConfigHepler::Instance().GetLevelConfs(hotel)) {
        check.SetRow(fmt::format("level {}", level.id));
        for (const FoodOrder& group : level.FoodOrders()) {
            for (const int order : group.foods) {
                // The order is looked up as it stands. A need is not unfolded into its dishes
                // here, so some stop must hand out the need's own id.
                check.Require(scene.GetAttachControlByOutId(order), fmt::format("nothing makes {}", order));
            }
        }
    }
}

}  // namespace

// The prefab is built as a node tree and its components are read from it. Single stops and models
// are checked first, and then the guests' ways and orders against the scene as a whole.
void CheckHotelScene(DataCheck& check, int hotel) {
    check.File(fmt::format("scene of hotel {}", hotel), [&] {
        const auto blueprint =
            Assets::Get().LoadNow<Blueprint>(fmt::format("Assets/Prefabs/Scenes/Level_{0}/Level_{0}.prefab", hotel));
        if (!blueprint) {
            return;
        }
        NodeBuilder builder(blueprint);
        Node& root = builder.Root();
        // Both components are dereferenced at once and every later step uses them, so they must
        // sit on the prefab's root.
        const SceneControl& scene = *root.Require<SceneControl>();
        const StandPosMap& stands = *root.Require<StandPosMap>();
        // These three stops are wanted in every hotel, whatever its guests' paths name. The other
        // kinds are asked for in `CheckVisits`, when a path uses them.
        for (const OrderType kind : {OrderType::CheckIn, OrderType::Clean, OrderType::Leave}) {
            check.Require(scene.GetAttachControl(kind), fmt::format("there is no {} stop", EnumName(kind)));
        }
        check.Require(scene.GetAttachControlByOutId(scene.curCleanId), "nothing hands out the cleaning item");
        check.Require(stands.HasStand(scene.waiterBornIndex) && stands.HasStand(scene.taxiBornIndex),
                      "the waiter or the taxi starts on a stand that is not there");
        for (const auto& stop : scene.attachCtls) {
            check.SetRow("stop " + stop->name);
            CheckStop(check, stands, *stop);
        }
        for (const HotelInstallationModel* model : root.GetAllBelow<HotelInstallationModel>()) {
            check.SetRow(model->node().name);
            CheckModel(check, scene, *model);
        }
        CheckVisits(check, scene, hotel);
    });
}

}  // namespace bellhop
