#pragma once

#include "battle/BattleObject.h"
#include "bullets/NormalBullet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace testsupport {

// A hash of what a battle is made of at one moment, for tests that pin a seeded run: every live battle body
// and bullet (its id, position, hit points and dead flag), the time scale and the random stream's position.
// Ids count from the first object hashed, so two runs in one process compare equal when they made the same
// objects in the same order. FNV-1a over the exact bits. Modules above the battle add what they own with
// folds, `Of<Fold...>()`, each a type with `static void Fold(BattleStateHash&)`; they come after the bodies,
// so a hash without folds stays what it was.
class BattleStateHash {
public:
    template <class... Folds>
    static std::uint64_t Of() {
        BattleStateHash h;
        std::vector<game::AttackerAndAttackable*> things;
        for (auto* body : engine::Object::FindObjectsOfType<game::BattleObject>()) things.push_back(body);
        for (auto* bullet : engine::Object::FindObjectsOfType<game::NormalBullet>()) things.push_back(bullet);
        std::sort(things.begin(), things.end(),
                  [](const auto* a, const auto* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        const int first = things.empty() ? 0 : things.front()->GetInstanceID();
        h.Add(static_cast<std::uint64_t>(things.size()));
        for (game::AttackerAndAttackable* t : things) {
            h.Add(t->GetInstanceID() - first);
            const engine::Vector3 p = t->transform()->position();
            h.Add(p.x);
            h.Add(p.y);
            h.Add(p.z);
            h.Add(t->mHp());
            h.Add(t->IsDead() ? 1 : 0);
        }
        (Folds::Fold(h), ...);
        h.Add(engine::Time::timeScale());
        const engine::Random::State s = engine::Random::state();
        for (std::uint32_t v : {s.s0, s.s1, s.s2, s.s3}) h.Add(v);
        return h.h_;
    }

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Add(T v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    // The length, then the characters.
    void Add(std::string_view text) {
        Add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) Add(c);
    }

private:
    std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace testsupport
