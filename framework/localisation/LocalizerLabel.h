#pragma once

#include "framework/localisation/Localizer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <string>

namespace game {

// What both localised label components share: a key shown in the current language on the text component of
// the same object. The text is set on the first enable and whenever the key is assigned; a language change
// does not reach it by itself. "</n>" in a text is a line break.
template <class TText>
class LocalizerLabel : public engine::Behaviour {
public:
    const std::string& LocalizerTextID() const { return _localizerTextID; }
    void SetLocalizerTextID(const std::string& key) {
        if (key.empty()) return;
        _localizerTextID = key;
        std::optional<std::string> text = Localizer::Get(key, false);
        TText* label = Text();
        if (!label) return;
        if (!text) {
            // A key without a text keeps what the label shows, or shows the key on an empty label.
            if (label->text().empty()) label->SetText(key);
            return;
        }
        std::string shown = *text;
        if (Localizer::IsRightToLeft() && _wrap) shown = Reflow(shown, *label);
        label->SetText(LineBreaks(shown));
    }

    bool Wrap() const { return _wrap; }
    void SetWrap(bool w) { _wrap = w; }

    bool AR_force_align_right() const { return _AR_force_align_right; }
    void SetAR_force_align_right(bool value) {
        if (value == _AR_force_align_right) return;
        _AR_force_align_right = value;
        if (value && Localizer::IsRightToLeft())
            if (TText* label = Text()) AlignRight(*label);
    }

    TText* Text() {
        if (!_text) _text = GetComponent<TText>();
        return _text.get();
    }

protected:
    void OnEnable() override {
        if (_hasLoad || _localizerTextID.empty()) return;
        _hasLoad = true;
        if (TText* label = Text()) label->SetText(LineBreaks(Localizer::Get(_localizerTextID)));
    }

    static std::string LineBreaks(std::string text) {
        for (std::size_t at = text.find("</n>"); at != std::string::npos; at = text.find("</n>", at + 1))
            text.replace(at, 4, "\n");
        return text;
    }

    static std::string Reflow(const std::string& text, TText& label) {
        engine::RectTransform* rect = label.rectTransform();
        float width = rect ? rect->rect().width : 0;
        return Localizer::ReflowRightToLeft(text, width, static_cast<float>(label.fontSize()));
    }

    template <class B>
    static void ReflectLabel(B& t) {
        t.Field("_localizerTextID", &LocalizerLabel::_localizerTextID);
        t.Field("_AR_force_align_right", &LocalizerLabel::_AR_force_align_right);
        t.Field("_wrap", &LocalizerLabel::_wrap);
    }

    // Each label kind keeps its vertical band and takes that band's right alignment.
    virtual void AlignRight(TText& label) = 0;

    std::string _localizerTextID;
    bool _AR_force_align_right = false;
    bool _wrap = true;
    engine::Ref<TText> _text;
    bool _hasLoad = false;
};

}  // namespace game
