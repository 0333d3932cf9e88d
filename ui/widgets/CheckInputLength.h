#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/InputField.h"

#include <cstdint>
#include <string>

namespace game {

// Cuts an input field's text to a weighted length: each character weighs 1, or 2 when it is wide by the
// chosen rule, and the text ends before the character that would pass the limit (the field's own limit).
class CheckInputLength : public engine::Behaviour {
public:
    enum class SplitType : std::int32_t { ASCII = 1, GB = 2, Unicode = 3, UTF8 = 4 };

    engine::Ref<engine::InputField> input;
    int CHARACTER_LIMIT = 10;
    SplitType m_SplitType = SplitType::ASCII;

    // Replaces the field's text with its cut form (bound to the field's events in the editor).
    void Check();
    // The field's text cut by the rule; a rule outside 1 to 4 gives "".
    std::string GetSplitName(int checkType) const;
    std::string SplitNameByASCII(const std::string& temp) const;
    std::string SplitNameByGB(const std::string& temp) const;
    std::string SplitNameByUnicode(const std::string& temp) const;
    std::string SplitNameByUTF8(const std::string& temp) const;

    static void Reflect(engine::TypeBuilder<CheckInputLength>& t);

protected:
    void Awake() override;

private:
    template <class Weight>
    std::string Cut(const std::string& temp, Weight&& weight) const;
};

}  // namespace game
