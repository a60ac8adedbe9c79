/*
 * Draws the worn avatar and frame from PlayerBaseData when the picker's index changes while the
 * component is enabled. Read must come before the first Draw, because it finds the two images.
 */
#include "liveops/head/PlayerAvatar.h"

#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/save/PlayerBaseData.h"
#include "liveops/head/HeadCompontent.h"

namespace bellhop {

void PlayerAvatar::Read(const Element& fields) {
    head_ = node().Require<Image>(fields.Require<std::string>("head"));
    frame_ = node().Require<Image>(fields.Require<std::string>("frame"));
    fields.Read("nativeSize", nativeSize_);
}

void PlayerAvatar::OnEnable() {
    // The index serves merely as a signal: HeadCell saves the worn id first, so Draw finds the new
    // one.
    HeadCompontent::Instance().curSelectedIndex.AddChange({this, &PlayerAvatar::Draw}, true);
}

void PlayerAvatar::OnDisable() {
    if (HeadCompontent::Exists()) {
        HeadCompontent::Instance().curSelectedIndex.RemoveChange({this, &PlayerAvatar::Draw});
    }
}

void PlayerAvatar::Draw() {
    const PlayerBaseData& player = PlayerBaseData::Instance();
    ShowAvatar(head_, player.Headid(), nativeSize_);
    ShowAvatar(frame_, player.HeadBoxId(), nativeSize_);
}

}  // namespace bellhop
