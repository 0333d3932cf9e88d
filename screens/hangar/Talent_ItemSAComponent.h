#pragma once

#include "ui_holders/Talent_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace game {

class TalentSkill;

// One talent of the talent page: icon, level and name once learned, the lock before; a tap asks for its
// description.
class Talent_ItemSAComponent : public Talent_ItemSAComponent_Generated {
public:
    int mIndex = 0;
    std::string lvStr;
    std::shared_ptr<TalentSkill> mSkillData;

    void InitWithData(std::shared_ptr<TalentSkill> talent);
    void RefreshUI();
    void SetLevelStr(const std::string& text) { lvStr = text; }
    // A talent's level text: the format with the level below the maximum, the maximum's show text at it.
    static std::string LevelText(const std::string& format, int level, int maxLevel);

    static void Reflect(engine::TypeBuilder<Talent_ItemSAComponent>&) {}

protected:
    void Start() override;

private:
    bool listening_ = false;
};

}  // namespace game
