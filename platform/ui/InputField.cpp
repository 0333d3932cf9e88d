/*
 * Keeps an editable string, its label and its placeholder in step and reports changes. Typing and
 * deleting build a new string and pass it through Set, which limits it, stores it, refreshes the
 * label and then notifies. The focused_ flag gates editing and makes sure that one edit ends with
 * one event.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Utf16.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiText.h"

namespace engine {

ENGINE_REGISTER_TYPE(InputField)

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Base<Selectable>();
    t.Field("text", &InputField::text_);
    t.Field("characterLimit", &InputField::characterLimit_);
    t.Field("contentType", &InputField::contentType_);
    t.Field("readOnly", &InputField::readOnly_);
    t.Field("textComponent", &InputField::textComponent_);
    t.Field("placeholder", &InputField::placeholder_);
    t.Field("onValueChanged", &InputField::onValueChanged_);
    t.Field("onEndEdit", &InputField::onEndEdit_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Clears the flag directly instead of going through DeactivateInputField, so disabling the
    // field sends no end-edit event.
    focused_ = false;
    Selectable::OnDisable();
}

std::string InputField::Limit(std::string value) const {
    // A limit of 0 means no limit.
    if (characterLimit_ > 0 && Utf16::Length(value) > characterLimit_)
        return Utf16::Substring(value, 0, characterLimit_);
    return value;
}

void InputField::SetCharacterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    // Runs the present text through the new limit; listeners hear of it if something was cut off.
    Set(text_, true);
}

void InputField::Set(std::string value, bool notify) {
    value = Limit(std::move(value));
    // Compares after limiting, so typing at the limit is not a change: with a limit of 3, "abc"
    // plus "d" is cut back to "abc" and no event is sent.
    if (value == text_) return;
    text_ = std::move(value);
    // The text and label are updated before the event, so a listener sees the new state.
    UpdateLabel();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        label->SetText(contentType_ == ContentType::Password ? std::string(Utf16::Length(text_), '*') : text_);
    }
    // The placeholder shows only while the text is empty.
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

// Judges a character on its own, regardless of its place in the text. Typed input goes through
// here; SetText does not.
bool InputField::Accepts(char32_t c) const {
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || c == '-';
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || c == '-' || c == '.';
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::Standard:
        case ContentType::Password:
            return c != '\n';
    }
    return true;
}

void InputField::Type(std::string_view characters) {
    if (!focused_ || readOnly_ || !IsInteractable()) return;
    std::u32string accepted;
    // Drops refused characters one by one and keeps the rest, so typing "1a2" into an integer
    // field appends "12".
    for (char32_t c : ui_text::DecodeUtf8(characters)) {
        if (Accepts(c)) accepted.push_back(c);
    }
    SetText(text_ + ui_text::EncodeUtf8(accepted));
}

void InputField::Backspace() {
    if (!focused_ || readOnly_ || text_.empty()) return;
    // Removes a whole code point; cutting one byte off the UTF-8 string could leave a broken
    // character behind.
    std::vector<char32_t> cps = ui_text::DecodeUtf8(text_);
    cps.pop_back();
    SetText(ui_text::EncodeUtf8(std::u32string(cps.begin(), cps.end())));
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    // Submitting and then losing focus both lead here, and this check lets only the first send the
    // event. The flag is cleared before the call so that a listener may call back in.
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    DeactivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

}  // namespace engine
