#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Graphic.h"

namespace bellhop {

class Label;

/// Lets the player edit the text of a label, with the desktop's input method. A tap starts editing; Enter or a tap
/// elsewhere ends it. The field itself draws only the caret.
class InputField : public Graphic, public PressHandler {
public:
    void Read(const Element& fields) override;
    void Draw(const DrawContext& context) override;
    void OnPointerDown(const PointerEvent& event) override;

    std::string Text() const;
    /// Raises no signal.
    void SetText(std::string_view text);

    bool Editing() const { return editing_; }
    void BeginEditing();
    void EndEditing();

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    /// The most characters; 0 for no limit.
    int characterLimit = 0;
    bool interactable = true;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Update() override;
    void Handle(const InputEvent& event);
    void HandleKey(Key key);
    void Insert(std::u32string_view typed);
    void Erase(std::size_t index);
    void StopEditing();
    void ShowText();

    Label* label_ = nullptr;
    Node* placeholder_ = nullptr;
    bool digitsOnly_ = false;
    bool multiline_ = false;
    bool editing_ = false;
    std::u32string text_;
    /// What the input method has not confirmed yet; shown at the caret.
    std::u32string composition_;
    std::size_t caret_ = 0;
    double caretMovedAt_ = 0;
};

}  // namespace bellhop
