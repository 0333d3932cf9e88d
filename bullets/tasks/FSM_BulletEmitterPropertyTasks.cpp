// Registration of the emitter property tasks, and the use-random action.
#include "bullets/tasks/FSM_BulletEmitter_ChangeBaseProperty.h"
#include "bullets/tasks/FSM_BulletEmitter_ChangeBasePropertyNew.h"
#include "bullets/tasks/FSM_BulletEmitter_ChangeBasePropertyRandomValue.h"
#include "bullets/tasks/FSM_BulletEmitter_ChangeBasePropertyUseRandom.h"
#include "bullets/tasks/FSM_BulletEmitter_CheckBasePropertyRandomValue_Condition.h"
#include "bullets/tasks/FSM_BulletEmitter_CheckBasePropertyUseRandom_Condition.h"
#include "bullets/tasks/FSM_BulletEmitter_CheckBaseProperty_Condition.h"
#include "bullets/tasks/TaskFieldAttributes.h"

#include <fmt/format.h>

namespace game {

void FSM_BulletEmitter_ChangeBasePropertyUseRandom::OnExecute() {
    BulletEmitterAsset* running = Running();
    // Inverting reads the flag as it is now and negates it, so two runs in a row bring back the
    // first state; mUseRandom_ plays no part then. Without inverting, repeated runs give the same
    // result.
    const bool flag = mUseInvertRandom_.value() ? !BulletEmitterPropertyAccess::UseRandom(running, mChangeProperty_)
                                                : mUseRandom_.value();
    BulletEmitterPropertyAccess::SetUseRandom(running, mChangeProperty_, flag);
    EndAction(true);
}

std::string FSM_BulletEmitter_ChangeBasePropertyUseRandom::info() const {
    // The inverted case can name no final state, because that depends on the flag at the moment
    // the action runs.
    const std::string to = mUseInvertRandom_.value()
                               ? std::string("设置为 [取反]")
                               : fmt::format("设置为 {}", mUseRandom_.value() ? "使用随机" : "不使用随机");
    return fmt::format("改变发射器 [{}] 属性是否添加随机性 {}", getBulletEmitterPropertyName(mChangeProperty_), to);
}

void FSM_BulletEmitter_ChangeBasePropertyUseRandom::Reflect(
    engine::TypeBuilder<FSM_BulletEmitter_ChangeBasePropertyUseRandom>& t) {
    using T = FSM_BulletEmitter_ChangeBasePropertyUseRandom;
    t.Base<FSM_BulletEmitterAction_Base>();
    t.Field("mChangeProperty_", &T::mChangeProperty_)
        .With(Label("发射器属性:"), EnumValueDropDownAttribute("BulletEmitterPropertyNames"));
    t.Field("mUseInvertRandom_", &T::mUseInvertRandom_).With(Label("是否取反"));
    // The field is tied to mUseInvertRandom_ through checkFunc, so it shows while inverting is
    // off, the one case in which its value is used. Both names are plain strings: renaming either
    // member means changing them here as well, and the compiler will not point it out.
    t.Field("mUseRandom_", &T::mUseRandom_).With(Label("是否随机:"), ShowIfAttribute("mUseInvertRandom_", "checkFunc"));
}

}  // namespace game

// Apart from the use-random action, the tasks registered here have no code in this source; their
// includes above are needed for these lines.
ENGINE_REGISTER_TASK(game::FSM_BulletEmitter_ChangeBaseProperty)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitter_ChangeBasePropertyNew)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitter_ChangeBasePropertyRandomValue)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitter_ChangeBasePropertyUseRandom)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitter_CheckBaseProperty_Condition)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitter_CheckBasePropertyRandomValue_Condition)
ENGINE_REGISTER_TASK(game::FSM_BulletEmitter_CheckBasePropertyUseRandom_Condition)
