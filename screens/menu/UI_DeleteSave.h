#pragma once

#include "ui_holders/UI_DeleteSave_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <string>

namespace game {

// Confirm deleting the save by typing the shown code. OK is clickable only while the input equals the code
// exactly; a wrong confirmation shows a new code. A matching confirmation does nothing yet.
class UI_DeleteSave : public UI_DeleteSave_Generated {
public:
    void Init() override;
    void Refresh();
    // `length` characters drawn uniformly from custom + the asked-for digits, lower, upper and punctuation.
    static std::string GetRnd(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                              const std::string& custom);

    const std::string& GeneratedCode() const { return mGenerateStr; }

    static void Reflect(engine::TypeBuilder<UI_DeleteSave>& t);

private:
    void CheckInput(const std::string& text);
    void Confirm();

    std::string TempStr;
    std::string mGenerateStr;
};

}  // namespace game
