/*
 * Counts down by the frame time and, once below zero, starts a new interval and shows another
 * random string.
 */
#include "ui/popups/LoadingWin.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"

namespace bellhop {

void LoadingWin::Read(const Element& fields) {
    txt_ = node().Require<Label>(fields.Require("txt"));
    startid_ = fields.Require<int>("startid");
    endid_ = fields.Require<int>("endid");
    interval_ = fields.Require<float>("interval");
}

void LoadingWin::Update() {
    untilNextTip_ -= Time::Delta();
    if (untilNextTip_ < 0) {
        untilNextTip_ = interval_;
        ShowTip();
    }
}

void LoadingWin::ShowTip() {
    // The upper bound of Range is exclusive, hence the + 1: ids 5 to 7 are drawn with Range(5, 8).
    txt_->SetText(StringConfMgr::GetLanguage(Random::Range(startid_, endid_ + 1)));
}

}  // namespace bellhop
