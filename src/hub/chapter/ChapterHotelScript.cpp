/*
 * Fills one slot of the hotel wheel from a config row and reports taps with the index last given
 * to SetData.
 */
#include "hub/chapter/ChapterHotelScript.h"

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "level/config/HotelsConf.h"
#include "level/progress/LevelCompontents.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void ChapterHotelScript::OnCreate() {
    UIExp::addClick(node().Require<Button>("Hotel"), {this, &ChapterHotelScript::OnClickOk});
}

void ChapterHotelScript::SetData(const HotelsConf* conf, int index, float angle) {
    conf_ = conf;
    index_ = index;
    node().placement.rotation = angle;

    // A null row counts as not locked, so the building site shows neither lock nor grey, just its
    // own icon without a route.
    const bool locked = conf && !LevelCompontents::Instance().IsUnlockChapter(conf->id);
    Image* icon = node().Require<Image>("Hotel/objHotel/hotelIcon");
    UIExp::setSprite(icon, conf ? conf->icon : "scene-0", true);
    UIExp::setGray(icon, locked);
    node().At("Hotel/objHotel/imgLock").SetActive(locked);
    node().At("route").SetActive(conf != nullptr);
}

}  // namespace bellhop
