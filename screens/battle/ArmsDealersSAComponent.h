#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/BackKeyEntry.h"

#include <functional>
#include <memory>

namespace game {

class StageSkill;

// The arms dealer: a stage skill for a fifth of the base maximum HP, or nothing.
class ArmsDealersSAComponent : public engine::Behaviour {
public:
    void SetExitAction(std::function<void()> action) { exit_ = std::move(action); }
    bool GetIsDeal() const { return mIsDeal_; }
    void Deal();
    void Refuse();
    static void Reflect(engine::TypeBuilder<ArmsDealersSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    BackKeyEntry backKey_;
    std::shared_ptr<StageSkill> devilSkill;
    bool mIsDeal_ = false;
    bool done_ = false;
    std::function<void()> exit_;
};

}  // namespace game
