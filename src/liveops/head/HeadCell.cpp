/*
 * Shows one entry of the avatar and frame picker and handles taps on it. OnShow looks the entry up
 * in the current tab of HeadCompontent and caches its row and lock state, which ShowSelection and
 * OnClick then rely on. A tap on an unlocked entry saves it as worn and moves the shared index,
 * and that change makes the listening cells update their marks.
 */
#include "liveops/head/HeadCell.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/save/PlayerBaseData.h"
#include "liveops/head/HeadCompontent.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/widgets/ZButton.h"

namespace bellhop {

namespace {

constexpr struct { float r, g, b; } kPickedFrameRim{255, 66, 66};

}  // namespace

void HeadCell::CacheComponents() {
    imgHead_ = node().Require<Image>("imgHead");
    imgHeadBox_ = node().Require<Image>("imgHeadBox");
    imgLock_ = &node().At("imgLock");
    objSelected_ = &node().At("objSelected");
    node().Require<ZButton>()->AddListener({this, &HeadCell::OnClick});
}

void HeadCell::AddListens() {
    HeadCompontent::Instance().curSelectedIndex.AddChange({this, &HeadCell::ShowSelection});
}

void HeadCell::RemoveListens() {
    // Asks first, since the singleton may be gone before the cell at teardown.
    if (HeadCompontent::Exists()) {
        HeadCompontent::Instance().curSelectedIndex.RemoveChange({this, &HeadCell::ShowSelection});
    }
}

void HeadCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    const HeadCompontent& heads = HeadCompontent::Instance();
    curConf_ = heads.GetHeadConfByIndex(idx);
    if (!curConf_) {
        return;
    }
    // Kept until the cell is shown again, so an unlock in between does not appear earlier.
    unLock_ = heads.CheckHeadUnLock(curConf_->id);
    const bool isPicture = curConf_->Kind() == HeadKind::Picture;
    imgHead_->node().SetActive(isPicture);
    imgHeadBox_->node().SetActive(!isPicture);
    UIExp::setSprite(isPicture ? imgHead_ : imgHeadBox_, curConf_->res);
    imgLock_->SetActive(!unLock_);
    UIUtils::SetGray(node(), !unLock_, true, {objSelected_->name});
    ShowSelection();
}

void HeadCell::ShowSelection() {
    if (!curConf_ || !unLock_) {
        objSelected_->SetActive(false);
        return;
    }
    const bool picked = HeadCompontent::Instance().curSelectedIndex.Value() == index;
    const bool isPicture = curConf_->Kind() == HeadKind::Picture;
    objSelected_->SetActive(picked && isPicture);
    // Runs for avatars too, with the outline off, since a picked avatar is marked by objSelected_
    // and a picked frame by its rim.
    UIUtils::SetOutLine(imgHeadBox_, picked && !isPicture, kPickedFrameRim.r, kPickedFrameRim.g, kPickedFrameRim.b);
}

void HeadCell::OnClick() {
    if (!curConf_) {
        return;
    }
    if (!unLock_) {
        UIUtils::ShowDesTip(HeadConfMgr::GetUnLockDes(*curConf_), node().WorldRect().Center());
        return;
    }
    // The worn id is saved before the index moves, because PlayerAvatar redraws on the index and
    // reads the id from PlayerBaseData.
    if (curConf_->Kind() == HeadKind::Picture) {
        PlayerBaseData::Instance().ChangedHead(curConf_->id);
    } else {
        PlayerBaseData::Instance().ChangedHeadBox(curConf_->id);
    }
    HeadCompontent::Instance().curSelectedIndex.SetValue(index);
}

}  // namespace bellhop
