/*
 * Declares a selectable field that owns its text and writes it to a separate text component.
 * Clicking or activating it starts an edit, Type and Backspace change the text while it has focus,
 * and submitting or deselecting ends the edit.
 */
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

#include <string>

namespace engine {

// Editable text. The character limit counts UTF-16 units; typing and setting text notify a change, ending the
// edit (losing focus or submitting) notifies the end edit.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // The values are explicit and have gaps, so they cannot be used as a dense index.
    enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Password = 7 };

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    // Still limits the text and refreshes the label; only the change event is left out.
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool isFocused() const { return focused_; }
    Text* textComponent() const { return textComponent_.get(); }
    // Refreshes at once, so a newly attached component shows the current text without waiting for
    // the next change.
    void SetTextComponent(Text* t) { textComponent_ = t, UpdateLabel(); }
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = g, UpdateLabel(); }
    UiEvent<std::string>& onValueChanged() { return onValueChanged_; }
    UiEvent<std::string>& onEndEdit() { return onEndEdit_; }

    void ActivateInputField();
    void DeactivateInputField();
    // Typing while focused: appends what fits and what the content type accepts.
    void Type(std::string_view characters);
    void Backspace();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

    static void Reflect(TypeBuilder<InputField>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Text changes made by the methods here meet in this one function, which keeps the limit,
    // label and event consistent.
    void Set(std::string value, bool notify);
    std::string Limit(std::string value) const;
    bool Accepts(char32_t c) const;
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    // Both references may be empty; UpdateLabel checks each one, so a field works without a label
    // or placeholder.
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    UiEvent<std::string> onValueChanged_;
    UiEvent<std::string> onEndEdit_;
    // Typing, deleting and ending an edit do nothing while this is false.
    bool focused_ = false;
};

}  // namespace engine
