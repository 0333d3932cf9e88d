#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "ui/BackKeyEntry.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class GameManager;
class StageSkill;

// The angel: one of two stage skills for free.
class NomarlSupplySAComponent : public engine::Behaviour {
public:
    void SetExitAction(std::function<void()> action) { exit_ = std::move(action); }
    void Pick(int card);
    // The one-time analytics of the angel's first showings on the early stages.
    static void FirstTimeDot(GameManager& gm);
    const std::vector<std::shared_ptr<StageSkill>>& Skills() const { return mSkillList; }
    static void Reflect(engine::TypeBuilder<NomarlSupplySAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BackKeyEntry backKey_;
    std::vector<std::shared_ptr<StageSkill>> mSkillList;
    std::vector<engine::Ref<engine::Button>> cards_;
    std::function<void()> exit_;
    bool done_ = false;
};

}  // namespace game
