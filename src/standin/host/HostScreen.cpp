#include "standin/host/HostScreen.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/controls/Button.h"
#include "engine/controls/InputField.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "standin/host/StandInHost.h"

namespace bellhop {
namespace {

constexpr std::pair<const char*, HostOutcome> kDialogButtons[] = {{"content/btnOk", HostOutcome::Ok},
                                                                  {"content/btnCancel", HostOutcome::Cancel},
                                                                  {"content/btnFail", HostOutcome::Fail}};

}  // namespace

void HostScreen::Update() {
    host_.Update();
    const HostDialog* dialog = host_.CurrentDialog();
    if (view_ && (!dialog || dialog->prefab != shown_)) {
        std::exchange(view_, nullptr)->Destroy();
    }
    if (dialog && !view_) {
        Open(*dialog);
    }
}

void HostScreen::Open(const HostDialog& dialog) {
    shown_ = dialog.prefab;
    view_ = Assets::Get().InstantiateNow(dialog.prefab, node());
    if (!view_) {
        host_.AnswerDialog(HostOutcome::Fail);
        return;
    }
    view_->name = dialog.prefab;
    if (Label* detail = view_->Get<Label>("content/txtDetail")) {
        detail->SetText(dialog.detail);
    }
    if (InputField* input = view_->Get<InputField>("content/input")) {
        input->SetText(dialog.input);
    }
    for (const auto& [path, outcome] : kDialogButtons) {
        if (Button* button = view_->Get<Button>(path)) {
            button->onClick.Add({this, [this, chosen = outcome] { Answer(chosen); }});
        }
    }
}

void HostScreen::Answer(HostOutcome outcome) {
    Node* view = std::exchange(view_, nullptr);
    if (!view) {
        return;
    }
    view->Destroy();
    const InputField* input = view->Get<InputField>("content/input");
    host_.AnswerDialog(outcome, input ? input->Text() : "");
}

}  // namespace bellhop
