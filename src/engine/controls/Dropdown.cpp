#include "engine/controls/Dropdown.h"

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"

namespace bellhop {

void Dropdown::Read(const Element& fields) {
    caption_ = node().Require<Label>(fields.Require("caption"));
    listTemplate_ = &node().At(fields.Require("list"));
    itemPath_ = fields.Require("item");
    if (listTemplate_->Require<Button>(itemPath_)->node().GetAllBelow<Label>().empty()) {
        fields.Fail("needs a Label in its item");
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    SetValue(0, false);
}

void Dropdown::SetValue(int index, bool notify) {
    index = std::clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    caption_->SetText(options_.empty() ? "" : options_[static_cast<std::size_t>(index)]);
    if (index != std::exchange(value_, index) && notify) {
        onValueChanged.Emit(index);
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (options_.empty() || overlay_) {
        return;
    }
    // A tap anywhere beside the list closes it.
    overlay_ = &node().GetInParents<Canvas>()->node().AddChild("DropdownOverlay");
    overlay_->SetSize(kScreenSize);
    overlay_->Add<Button>().onClick.Add({this, &Dropdown::Close});

    Node& list = listTemplate_->Clone(*overlay_);
    list.SetSize(listTemplate_->Size());
    list.SetPosition(listTemplate_->Position());
    list.SetActive(true);
    Node& item = list.At(itemPath_);
    for (int index = 0; index < std::ssize(options_); ++index) {
        Node& row = item.Clone(*item.Parent());
        row.GetAllBelow<Label>().front()->SetText(options_[static_cast<std::size_t>(index)]);
        row.Require<Button>()->onClick.Add({this, [this, index] {
                                                Close();
                                                SetValue(index);
                                            }});
    }
    item.SetActive(false);
}

void Dropdown::Close() {
    if (Node* overlay = std::exchange(overlay_, nullptr)) {
        overlay->Destroy();
    }
}

}  // namespace bellhop
