#pragma once

#include "battle/BattleObject.h"
#include "bullets/NormalBullet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/support/PinnedFields.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace testsupport {

// A hash of what a battle is made of at one moment, for tests that pin a seeded run: every live battle body
// and bullet (its id, position, hit points and dead flag), the time scale and the random stream's position.
// Ids count from the first object hashed, so two runs in one process compare equal when they made the same
// objects in the same order. FNV-1a over the exact bits. Modules above the battle add what they own with
// folds, `Of<Fold...>()`, each a type with `static void Fold(BattleStateHash&)`; they come after the bodies,
// so a hash without folds stays what it was. Given `fields`, every value also goes there under a label, so a
// pinned hash that moves can name what changed (PinnedFields).
class BattleStateHash {
public:
    template <class... Folds>
    static std::uint64_t Of(PinnedFields* fields = nullptr) {
        BattleStateHash h;
        h.fields_ = fields;
        std::vector<game::AttackerAndAttackable*> things;
        for (auto* body : engine::Object::FindObjectsOfType<game::BattleObject>()) things.push_back(body);
        for (auto* bullet : engine::Object::FindObjectsOfType<game::NormalBullet>()) things.push_back(bullet);
        std::sort(things.begin(), things.end(),
                  [](const auto* a, const auto* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        const int first = things.empty() ? 0 : things.front()->GetInstanceID();
        h.Put("bodies and bullets", static_cast<std::uint64_t>(things.size()));
        for (std::size_t i = 0; i < things.size(); ++i) {
            game::AttackerAndAttackable* t = things[i];
            const std::string at = "#" + std::to_string(i) + " ";
            h.Put(at + "id", t->GetInstanceID() - first);
            const engine::Vector3 p = t->transform()->position();
            h.Put(at + "x", p.x);
            h.Put(at + "y", p.y);
            h.Put(at + "z", p.z);
            h.Put(at + "hp", t->mHp());
            h.Put(at + "dead", t->IsDead() ? 1 : 0);
        }
        (Folds::Fold(h), ...);
        h.Put("time scale", engine::Time::timeScale());
        const engine::Random::State s = engine::Random::state();
        h.Put("random s0", s.s0);
        h.Put("random s1", s.s1);
        h.Put("random s2", s.s2);
        h.Put("random s3", s.s3);
        return h.h_;
    }

    // A fold's value (its fields are numbered in order).
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Add(T v) { Put("fold " + std::to_string(folded_++), v); }
    // The length, then the characters.
    void Add(std::string_view text) {
        if (fields_) fields_->Add("fold " + std::to_string(folded_++), text);
        Bytes(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) Bytes(c);
    }

private:
    template <class T>
    void Put(std::string_view label, T v) {
        if (fields_) {
            if constexpr (std::is_enum_v<T>)
                fields_->Add(label, static_cast<std::underlying_type_t<T>>(v));
            else
                fields_->Add(label, v);
        }
        Bytes(v);
    }
    template <class T>
    void Bytes(T v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }

    std::uint64_t h_ = 1469598103934665603ull;
    PinnedFields* fields_ = nullptr;
    int folded_ = 0;
};

}  // namespace testsupport
