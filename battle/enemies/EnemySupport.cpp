/*
 * Gives enemy code stateless helpers for table rows, sounds, pooled objects, interface refreshes
 * and searches in an object's hierarchy. Those that need the game manager fetch it anew on each
 * call, and a missing manager leads to a fallback such as null, an empty optional, a default row
 * or a score of 1. Table read errors derived from `std::exception` are caught and logged here, so
 * callers see a fallback value instead. Objects are drawn from and returned to the pool through
 * `BattleServices`.
 */
#include "battle/enemies/EnemySupport.h"

#include "battle/BattleServices.h"
#include "bullets/BulletEmitter.h"
#include "bullets/BulletEmitterAsset.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/data/GameDataError.h"
#include "framework/pool/PoolManager.h"
#include "model/links/IPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "ui/UI_Manager.h"

#include <fmt/format.h>

namespace game {

namespace {

// Scores come from this one table whatever the enemy's type. The other columns below are read from
// the table that the type selects.
constexpr int kScoreTable = 16;
constexpr int kScoreColumn = 13;
constexpr int kHpColumn = 4;
constexpr int kAttackColumn = 5;
constexpr int kAIColumn = 7;
constexpr int kHitSoundColumn = 14;

// Empty pieces are dropped: "a||b|" gives "a" and "b", and empty text gives an empty list. After a
// trailing bar `start` equals the text size, which the loop still accepts before it finds no
// further bar and stops.
std::vector<std::string> SplitSounds(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? text.size() : bar;
        if (end > start) out.emplace_back(text.substr(start, end - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

// True for an empty path, one that starts with a slash or backslash, one with a colon as its
// second character, and one with ".." as a whole segment. So "a/../b" is refused, while "a/..b"
// passes.
bool LeavesResources(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return true;
    if (path.size() > 1 && path[1] == ':') return true;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t sep = path.find_first_of("/\\", start);
        const std::size_t end = sep == std::string_view::npos ? path.size() : sep;
        if (path.substr(start, end - start) == "..") return true;
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    return false;
}

engine::GameObject* Pooled(engine::GameObject* prototype) {
    return BattleServices::FromPool(prototype);
}

}  // namespace

// An empty optional means the skill is not in use, which keeps that case apart from a skill whose
// value is 0.
std::optional<float> EnemySupport::UsingInteractionSkill(InteractionSkillType type) {
    GameManager* gm = LiveGameManager();
    const int t = static_cast<int>(type);
    if (!gm || !gm->BattleHooks().IsInteractionSkillUsing(t, false)) return std::nullopt;
    return gm->BattleHooks().GetUsingInteractionSkill(t, false);
}

const HonorRoadEventData* EnemySupport::PlayerHonorRoadEvent(HonorRoadEventType type) {
    GameManager* gm = LiveGameManager();
    const IPlayer* player = gm ? gm->mPlayer_.get() : nullptr;
    return player ? player->GetHonorRoadEventDataByEventType(static_cast<int>(type)) : nullptr;
}

void EnemySupport::Refresh(const std::string& group, const std::string& parameter) {
    if (!UI_Manager::IsInstantiated()) return;
    // The event takes the parameter first and the group second, the reverse of this function's own
    // order.
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->InvokeRefreshEvent(parameter, group);
}

EnemySupport::EnemyRow EnemySupport::ReadEnemyRow(int type, int index) {
    EnemyRow row;
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetKeshEditorData()) {
        engine::Log::Warning(fmt::format("Enemy: no data tables for the stats row ({}, {})", type, index));
        return row;
    }
    const GameDataContainer& data = *gm->GetKeshEditorData();
    // Fields are filled one by one, so a failed read keeps what came before it: if the AI column
    // throws, `hp` and `attack` hold the table's values while `aiIndex` and `hitSounds` keep their
    // defaults.
    try {
        row.hp = data.GetGameDataInt(type, index, kHpColumn);
        row.attack = data.GetGameDataInt(type, index, kAttackColumn);
        row.aiIndex = data.GetGameDataTypeAI(type, index, kAIColumn);
        row.hitSounds = SplitSounds(data.GetGameDataString(type, index, kHitSoundColumn));
    } catch (const std::exception& e) {
        engine::Log::Warning(fmt::format("Enemy: stats row ({}, {}) unreadable: {}", type, index, e.what()));
    }
    return row;
}

// Both a missing table set and an unreadable row score 1; the unreadable row is also logged.
int EnemySupport::BaseScore(int index) {
    GameManager* gm = LiveGameManager();
    if (!gm || !gm->GetKeshEditorData()) return 1;
    try {
        return gm->GetKeshEditorData()->GetGameDataInt(kScoreTable, index, kScoreColumn);
    } catch (const std::exception& e) {
        engine::Log::Warning(fmt::format("Enemy: no score for row {}: {}", index, e.what()));
        return 1;
    }
}

engine::AudioClip* EnemySupport::LoadClip(std::string_view path) {
    // A refused path is logged and never reaches the resource loader.
    if (LeavesResources(path)) {
        engine::Log::Warning(fmt::format("Enemy: hit sound \"{}\" is not a resource path", path));
        return nullptr;
    }
    return engine::Resources::Load<engine::AudioClip>(path).get();
}

engine::GameObject* EnemySupport::PooledPrototype(const std::string& name) {
    return Pooled(BattleServices::Prototype(name));
}

engine::GameObject* EnemySupport::PooledPrototype(int index) {
    GameManager* gm = LiveGameManager();
    return gm ? Pooled(gm->GetProtoTypeObject(index)) : nullptr;
}

engine::GameObject* EnemySupport::PooledResource(const std::string& path) {
    // The same paths are refused as in `LoadClip`, but without a warning.
    if (path.empty() || LeavesResources(path)) return nullptr;
    engine::Ref<engine::GameObject> prototype = engine::Resources::Load<engine::GameObject>(path);
    return Pooled(prototype.get());
}

void EnemySupport::StoreToPool(engine::GameObject* obj) {
    BattleServices::StoreInPool(obj);
}

// Searches depth first and never compares the root itself. A child's whole subtree comes before
// its next sibling, so a match deep under the first child wins over a direct second child of the
// same name.
engine::Transform* EnemySupport::FindDescendant(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->name() == name) return child;
        if (engine::Transform* deeper = FindDescendant(child, name)) return deeper;
    }
    return nullptr;
}

// Animators without a controller are skipped; of the rest the last in list order wins, and null
// means there was none.
engine::Animator* EnemySupport::LastAnimatorWithController(engine::GameObject& root) {
    engine::Animator* last = nullptr;
    for (engine::Animator* a : root.GetComponentsInChildren<engine::Animator>(true))
        if (a->runtimeAnimatorController()) last = a;
    return last;
}

// The emitter is switched to a clone, so changes made through the result do not touch the asset it
// held before. Each call clones again from the emitter's current asset, so keep the returned
// pointer rather than calling twice.
BulletEmitterAsset* EnemySupport::OwnEmitterAsset(BulletEmitter& emitter) {
    const BulletEmitterAsset* shared = emitter.BulletEmitterAsset_();
    if (!shared) return nullptr;
    BulletEmitterAsset* own = shared->Clone();
    emitter.SetBulletEmitterAsset_(own);
    return own;
}

}  // namespace game
