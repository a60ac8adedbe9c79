/*
 * Runs the start pop-up up to the moment the level begins, leaving the title's number, the entry
 * and the report name to subclasses. CacheComponent binds nodes and parts once, OnShow fills them
 * from the current level, and OnClickPlay hides the window, enters the level and then applies the
 * chosen boosters.
 */
#include "level/windows/LevelStartWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/boosters/LevelDataItemCell.h"
#include "level/config/LevelConf.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/LevelTexts.h"
#include "ui/scroll/ZScrollView.h"

namespace bellhop {

void LevelStartWin::CacheComponent() {
    WindowBase::CacheComponent();
    objDifficulty_ = Child("content/objDifficulty");
    objEasy_ = Child("content/objEasy");
    objItemDes_ = Child("content/objItemDes");
    txtLevel_ = Widget<Label>("content/txtLevel");
    pieceList_ = Widget<ZScrollView>("content/objItemDes/desbg/ZScrollView");
    boosters_.Bind(Transform());
    levelTargetCom_.Init(*Child("content/LevelTargetCom"), Name());

    BindClose();
    // The easy and hard looks each have their own play button; both lead to the same handler, and
    // OnShow leaves just one look active.
    BindButton("content/objEasy/btnEasy", {this, &LevelStartWin::OnClickPlay});
    BindButton("content/objDifficulty/btnDifficulty", {this, &LevelStartWin::OnClickPlay});
    BindButton("content/btnItemDes", {this, &LevelStartWin::OnClickItemDes});
    BindButton("content/objItemDes/desbg/btnDesClose", {this, &LevelStartWin::OnClickDesClose});
}

void LevelStartWin::OnShow() {
    WindowBase::OnShow();
    const bool hard = LevelCompontents::Instance().GetLevelMode() == LevelConf::kHardMode;
    objDifficulty_->SetActive(hard);
    objEasy_->SetActive(!hard);
    objItemDes_->SetActive(false);
    txtLevel_->SetText(StringConfMgr::GetLanguage(hard ? Text::HardLevelTitle : Text::LevelTitle, LevelNumber()));
    levelTargetCom_.UpdateData();
    boosters_.UpdateData(Name());
}

void LevelStartWin::OnClickPlay() {
    Hide();
    // The boosters wait for the answer, so a level that could not start applies none of them.
    if (EnterLevel()) {
        boosters_.ApplySelected(BoosterReason());
    }
}

void LevelStartWin::OnClickItemDes() {
    objItemDes_->SetActive(true);
    pieceList_->Init(LevelDataItemCell::kRows);
}

void LevelStartWin::OnClickDesClose() {
    objItemDes_->SetActive(false);
}

}  // namespace bellhop
