#include "engine/controls/InputField.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/gfx/Painter.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace bellhop {
namespace {

constexpr float kCaretWidth = 4;

}  // namespace

void InputField::Read(const Element& fields) {
    color = kInk;
    Graphic::Read(fields);
    Node* labelNode = ReadNode(fields, "label");
    label_ = labelNode ? labelNode->Get<Label>() : nullptr;
    if (!label_) {
        fields.Fail("needs a \"label\" with a Label on it");
    }
    placeholder_ = ReadNode(fields, "placeholder");
    fields.Read("characterLimit", characterLimit);
    fields.Read("digitsOnly", digitsOnly_);
    fields.Read("multiline", multiline_);
}

void InputField::OnCreate() {
    label_->style.rich = false;
    label_->style.wrap = multiline_;
    SetText(label_->Text());
}

std::string InputField::Text() const {
    return EncodeUtf8(text_);
}

void InputField::SetText(std::string_view text) {
    text_ = DecodeUtf8(text);
    caret_ = text_.size();
    ShowText();
}

void InputField::ShowText() {
    label_->SetText(EncodeUtf8(std::u32string(text_).insert(caret_, composition_)));
    if (placeholder_) {
        placeholder_->SetActive(label_->Text().empty());
    }
    caretMovedAt_ = Time::SinceStart();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (interactable && composition_.empty()) {
        const Node& labelNode = label_->node();
        const Vec2 point = labelNode.ToLocal(Canvas::FromScreen(event.position)) - labelNode.LocalRect().min;
        BeginEditing();
        caret_ = std::min(label_->Layout().CaretNear(point), text_.size());
    }
}

void InputField::BeginEditing() {
    editing_ = true;
    caret_ = text_.size();
    ShowText();
}

void InputField::EndEditing() {
    if (editing_) {
        StopEditing();
        onEndEdit.Emit(Text());
    }
}

void InputField::StopEditing() {
    if (std::exchange(editing_, false)) {
        Input::Get().typingArea.reset();
        composition_.clear();
        ShowText();
    }
}

void InputField::OnDisable() {
    StopEditing();
}

void InputField::Update() {
    for (std::size_t i = 0; editing_ && i < Input::Get().Events().size(); ++i) {
        Handle(Input::Get().Events()[i]);
    }
    if (editing_) {
        const Rect box = node().WorldRect();
        Input::Get().typingArea = Rect{Canvas::ToScreen(box.min), Canvas::ToScreen(box.max)};
    }
}

void InputField::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::Text) {
        composition_.clear();
        Insert(DecodeUtf8(event.text));
    } else if (event.type == Type::Composition) {
        composition_ = DecodeUtf8(event.text);
    } else if (event.type == Type::KeyDown && composition_.empty()) {
        HandleKey(event.key);
    } else if (event.type == Type::PointerDown && !node().WorldRect().Contains(Canvas::FromScreen(event.position))) {
        EndEditing();
    } else {
        return;
    }
    ShowText();
}

void InputField::HandleKey(Key key) {
    if (key == Key::Enter && multiline_) {
        Insert(U"\n");
    } else if (key == Key::Enter || key == Key::Escape) {
        EndEditing();
    } else if (key == Key::Backspace && caret_ > 0) {
        Erase(--caret_);
    } else if (key == Key::Delete && caret_ < text_.size()) {
        Erase(caret_);
    } else if (key == Key::Left && caret_ > 0) {
        --caret_;
    } else if (key == Key::Right && caret_ < text_.size()) {
        ++caret_;
    } else if (key == Key::Home || key == Key::End) {
        caret_ = key == Key::Home ? 0 : text_.size();
    }
}

void InputField::Insert(std::u32string_view typed) {
    const std::size_t before = text_.size();
    for (const char32_t character : typed) {
        const bool allowed = digitsOnly_ ? character >= U'0' && character <= U'9'
                                         : character >= U' ' || (multiline_ && character == U'\n');
        if (allowed && (characterLimit == 0 || std::ssize(text_) < characterLimit)) {
            text_.insert(caret_++, 1, character);
        }
    }
    if (text_.size() != before) {
        onValueChanged.Emit(Text());
    }
}

void InputField::Erase(std::size_t index) {
    text_.erase(index, 1);
    onValueChanged.Emit(Text());
}

void InputField::Draw(const DrawContext& context) {
    if (!editing_ || std::fmod(Time::SinceStart() - caretMovedAt_, 1.0) > 0.5) {
        return;
    }
    const Node& labelNode = label_->node();
    const Rect caret = label_->Layout().Caret(caret_ + composition_.size());
    const Rect box = Rect::Around(labelNode.LocalRect().min + caret.Center(), {kCaretWidth, caret.Height() * 0.8F});
    const Affine toScreen = context.toScreen * node().WorldTransform().Inverse() * labelNode.WorldTransform();
    context.painter.DrawRect(toScreen, box, {color.WithAlpha(color.a * context.opacity)});
}

}  // namespace bellhop
