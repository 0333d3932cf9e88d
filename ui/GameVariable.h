/*
 * Holds a named integer with its current value and the default it can return to.
 */
#pragma once

#include "platform/engine/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace game {

// A named integer of the variable registry.
struct GameVariable {
    enum class GameVariableType : std::int32_t { eLocal = 0, eGloble = 1, eOther = 2 };

    std::string mName_;
    std::int32_t mDefaultValue_ = 0;
    std::int32_t mValue_ = 0;
    GameVariableType mType_ = GameVariableType::eLocal;
    std::string mDescription_;

    GameVariable() = default;
    // The current value starts at the default, so a new variable needs no reset.
    GameVariable(std::string n, std::int32_t d, GameVariableType t)
        : mName_(std::move(n)), mDefaultValue_(d), mValue_(d), mType_(t) {}

    void ResetToDefaultValue() { mValue_ = mDefaultValue_; }
    void SetValue(std::int32_t v) { mValue_ = v; }
    // Adds to the value: 5 changed by -2 gives 3. Nothing is clamped, so the sum must fit in 32
    // bits.
    void ChangeValue(std::int32_t v) { mValue_ += v; }
    std::int32_t GetValue() const { return mValue_; }

    static void Reflect(engine::TypeBuilder<GameVariable>& t);
};

}  // namespace game
