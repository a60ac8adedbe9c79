/*
 * Checks that the levels, needs, stops, widgets, strings and items named by the guide's lessons
 * exist. The list of lessons is loaded first as its own check; then each lesson is built from its
 * prefab and its steps are checked under one entry, with the step's id naming the fault. The hotel
 * is worked out once for each lesson and handed down, because a step names its stop without saying
 * where it is.
 */
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/prefab/NodeBuilder.h"
#include "hub/guide/GuideGroupModel.h"
#include "hub/guide/GuideJsonInfo.h"
#include "hub/scene/SceneControl.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/stop/AttachControl.h"
#include "playtest/data/DataCheck.h"

namespace bellhop {
namespace {

/// Runs `look` on the root of a prefab that is built apart from the scene.
template <class Look>
void WithPrefab(std::string_view address, const Look& look) {
    // A prefab that did not load is skipped. The node tree lives only until `look` returns, so no
    // node may be kept.
    if (const auto blueprint = Assets::Get().LoadNow<Blueprint>(address)) {
        look(NodeBuilder(blueprint).Root());
    }
}

// The id may belong to either of two tables; IsNeed decides whether it is looked up as a need or
// as an installation.
void RequireNeed(const DataCheck& check, int need) {
    HotelConfigHepler& hotels = HotelConfigHepler::Instance();
    check.Require(
        HotelIds::IsNeed(need) ? hotels.GetNeedConf(need) != nullptr : hotels.GetHotelInstallationConf(need) != nullptr,
        fmt::format("there is no need {}", need));
}

void CheckGuideCondition(const DataCheck& check, const GuideConditionData& data) {
    const std::vector<std::string_view> fields = Split(data.param, ',');
    // The number is the last field, so "12" and "SomeWindow,12" both give 12. Text that is no
    // number gives 0, which is then looked up like any other id. The fields point into
    // `data.param`.
    const int number = ParseNumber<int>(fields.back()).value_or(0);
    const auto requireLevel = [&] {
        check.Require(HotelConfigHepler::Instance().GetLevelConf(number), "there is no level " + data.param);
    };
    // Only receives the parsed value; what matters is whether the parsing succeeds.
    OrderType kind{};
    switch (data.condition) {
        case GuideCondition::OnWinShow:
        case GuideCondition::OnWinShowEnd:
        case GuideCondition::OnWinHide:
            check.RequireAsset(fields.front());
            // The level after the window is optional, but one that is given must exist.
            return fields.size() > 1 ? requireLevel() : void();
        case GuideCondition::None:
            return data.param.empty() ? void() : requireLevel();
        case GuideCondition::OnFightStart:
        case GuideCondition::OnEnterLevel:
        case GuideCondition::OnEnterMain:
            return requireLevel();
        case GuideCondition::OnGuestShowNeed:
            return RequireNeed(check, number);
        case GuideCondition::OnGuestArrived:
        case GuideCondition::OnGuestLeaveAttach:
        case GuideCondition::OnWaiterArrived:
        case GuideCondition::OnReceptionistArrived:
            return check.Require(ParseValue(data.param, kind), "there is no kind of stop " + data.param);
        // The remaining conditions pass unchecked, so a new one that names something needs a case
        // above.
        default:
            return;
    }
}

void CheckGuideTarget(const DataCheck& check, const GuideTarget& target, int hotel) {
    // The first kind that is set decides: a target with a need is not checked for a stop or a
    // widget as well.
    if (target.need != 0) {
        RequireNeed(check, target.need);
    } else if (!target.stop.empty()) {
        // Stops are part of the hotel's scene, so hotel 2 is looked up in Level_2.
        WithPrefab(fmt::format("Level_{}", hotel), [&](Node& root) {
            check.Require(std::ranges::any_of(root.Require<SceneControl>()->attachCtls,
                                              [&](const auto& stop) { return stop->name == target.stop; }),
                          fmt::format("hotel {} has no stop {}", hotel, target.stop));
        });
    } else if (target.IsSet()) {
        WithPrefab(target.window, [&](Node& root) {
            // Inactive widgets count too, as a prefab may hold widgets that are switched on only
            // later.
            check.Require(GuideTarget::FindBelow(root, target.widget, /*activeOnly=*/false),
                          fmt::format("{} has no widget {}", target.window, target.widget));
        });
    }
}

/// `hotel` is where the lesson's stops are.
void CheckGuideStep(DataCheck& check, const GuideStepModel& step, int hotel) {
    check.SetRow(step.id);
    for (const GuideConditionData& condition : {step.showC, step.orShowC, step.hideC}) {
        CheckGuideCondition(check, condition);
    }
    // Without a dialog there is no speaker to look for.
    if (step.dialogId != 0) {
        check.RequireText(step.dialogId);
        check.RequireSprite(step.speaker);
    }
    CheckGuideTarget(check, step.target, hotel);
    for (const auto* events : {&step.showEvt, &step.hideEvt}) {
        for (const GuideEventData& event : *events) {
            if (event.evt == GuideEvent::AddItem) {
                // The item is the first field: "7,2" asks for item 7.
                check.RequireItem(ParseNumber<int>(Split(event.param, ',').front()).value_or(0));
            }
        }
    }
}

}  // namespace

void CheckGuide(DataCheck& check) {
    std::shared_ptr<const GuideJsonInfos> list;
    check.File("GuideDatas.json", [&] { list = Assets::Get().LoadNow<GuideJsonInfos>(GuideJsonInfos::kAddress); });
    // The list stays null when loading throws, which the check above has already recorded.
    if (!list) {
        return;
    }
    for (const GuideJsonInfo& info : list->infos) {
        check.File("lesson " + info.name, [&] {
            CheckGuideCondition(check, info.showCondition);
            CheckGuideCondition(check, info.orShowCondition);
            // A start parameter that is no number is passed on as 0. The hotel matters only to
            // steps that target a stop.
            const int hotel = HotelIds::HotelOf(ParseNumber<int>(info.showCondition.param).value_or(0));
            WithPrefab(info.name, [&](Node& root) {
                for (const GuideStepModel& step : root.Require<GuideGroupModel>()->GuideSteps()) {
                    CheckGuideStep(check, step, hotel);
                }
            });
        });
    }
}

}  // namespace bellhop
