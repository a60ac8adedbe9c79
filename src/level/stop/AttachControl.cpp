/*
 * Builds a stop from its content element, then answers where actors stand, whether a tap hits, and
 * what the installation needs. Pixel values become world units while reading, so later calls work
 * in world units only. The installation's model is held weakly, and questions to it give 0 or
 * false when there is none. Taps go on to the installation and order numbers to the badge.
 */
#include "level/stop/AttachControl.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "framework/core/ZLogger.h"
#include "level/installation/HotelInstallation.h"
#include "level/installation/HotelInstallationModel.h"

namespace bellhop {
namespace {

Rect ReadTapRect(const Element& fields) {
    std::vector<Vec2> corners;
    if (!fields.Read("tap", corners)) {
        return {};
    }
    // The count is tested first, so the corners are compared only when there are exactly two.
    if (corners.size() != 2 || Rect{corners[0], corners[1]}.Empty()) {
        fields.Fail("needs \"tap\" to be a bottom-left and a top-right corner");
    }
    return {corners[0] / kPixelsPerUnit, corners[1] / kPixelsPerUnit};
}

}  // namespace

AttachControl::AttachControl(const Element& fields, Node& hotelRoot)
    : name(fields.Require("name")), attachType(fields.Require<OrderType>("kind")), tapRect(ReadTapRect(fields)) {
    if (std::string path; fields.Read("thing", path)) {
        bindSceneThing = hotelRoot.Get<HotelInstallationModel>(path);
        if (!bindSceneThing) {
            fields.Fail(fmt::format("belongs to \"{}\", but there is no such installation", path));
        }
    }
    fields.Read("staff", rolePosIndex);
    fields.Read("taxi", taxiPosIndex);
    fields.Read("guests", guestPosIndexs);
    // Without a badge position the centre of the tap rectangle serves. It is scaled back to pixels
    // because the division applies to both sources.
    badge_.worldPosition = fields.Get("badge", tapRect.Center() * kPixelsPerUnit) / kPixelsPerUnit;
}

HotelInstallation* AttachControl::Installation() const {
    return bindSceneThing ? bindSceneThing->owner.Get() : nullptr;
}

bool AttachControl::CheckClick(Vec2 clickWorldPos) const {
    // All four comparisons are strict, so a rectangle without width or height takes no tap.
    return tapRect.min.x < clickWorldPos.x && clickWorldPos.x < tapRect.max.x && tapRect.min.y < clickWorldPos.y &&
           clickWorldPos.y < tapRect.max.y;
}

void AttachControl::OnCick() {
    HotelInstallation* installation = Installation();
    // With nobody queued, a tap counts only if the model does not ask for a guest. A non-null
    // installation implies a bound model, so the model can be read here.
    if (installation && (HasWaitGuest() || !bindSceneThing->needGuestForMove)) {
        installation->OnClick(*this);
    }
}

int AttachControl::GetPosIndex(ActorType actorType, int index) const {
    switch (actorType) {
        case ActorType::Receptionist:
        case ActorType::Waiter:
            return rolePosIndex;
        case ActorType::Taxi:
            return taxiPosIndex;
        case ActorType::Guest:
        case ActorType::Chef:
            if (guestPosIndexs.empty()) {
                ZLogger::LogError("errGuetsPos:{}", name);
                return 0;
            }
            // With stands {4, 7, 9}, index 5 gives 9 and index -1 gives 4. An empty list has to be
            // ruled out first, as the upper bound would be -1, below the lower one.
            return guestPosIndexs[std::clamp(index, 0, static_cast<int>(guestPosIndexs.size()) - 1)];
        default:
            return 0;
    }
}

float AttachControl::GetWaitTime() const {
    return Installation() ? Installation()->GetWaitTime() : 0;
}

float AttachControl::GetWorkTime() const {
    return Installation() ? Installation()->GetWorkTime() : 0;
}

int AttachControl::GetNeedId(int index) const {
    return bindSceneThing ? bindSceneThing->GetNeedIdByIndex(index) : 0;
}

int AttachControl::GetOutIdByNeedId(int needid) const {
    return bindSceneThing ? bindSceneThing->GetOutIdByNeedId(needid) : 0;
}

int AttachControl::GetOutIdByOutId(int outid) const {
    return bindSceneThing ? bindSceneThing->GetOutIdByOutId(outid) : 0;
}

bool AttachControl::CheckNeedFood() const {
    return bindSceneThing && bindSceneThing->CheckNeedFood();
}

void AttachControl::AddNumber(int number) {
    badge_.AddNumber(number, bindSceneThing ? bindSceneThing->characterType : ActorType::Waiter);
}

void AttachControl::Log(std::string_view message) const {
    ZLogger::Log("{}:{}", EnumName(attachType), message);
}

}  // namespace bellhop
