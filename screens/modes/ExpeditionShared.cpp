/*
 * Supplies the expedition screens with chest skins, picture addresses, asynchronous picture
 * loading and the start of a battle. LoadPicture is the base of the visual part: AddLevelEffect
 * loads through it and starts the animation in its callback. Pictures may arrive in any order, so
 * the sibling order is restored after each one. StartBattle is separate and hands over to a
 * coroutine on the controller.
 */
#include "screens/modes/ExpeditionShared.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/ExpeditionEventData.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "screens/modes/ActivityEntrySequence.h"

#include <fmt/format.h>

namespace game::expedition {

namespace {

using Event = ExpeditionEventType;
constexpr float kBattlePause = 1.0f;

}  // namespace

const char* ChestSkin(int difficulty) {
    if (difficulty == 1) return "zise";
    if (difficulty == 2) return "js";
    return "pt";
}

void SetChestSkin(engine::GameObject* chest, int difficulty, const char* animation, bool loop) {
    if (!chest) return;
    auto* spine = chest->GetComponent<engine::SkeletonGraphic>();
    // A skeleton on the chest object itself wins; otherwise the first one found below it is used.
    if (!spine) {
        const auto below = chest->GetComponentsInChildren<engine::SkeletonGraphic>();
        spine = below.empty() ? nullptr : below.front();
    }
    if (!spine) return;
    spine->initialSkinName = ChestSkin(difficulty);
    // Skin, rebuild, animation, in this order: the rebuild applies the new skin and would discard
    // an animation started before it.
    if (spine->IsInitialized()) spine->Initialize(true);
    if (engine::AnimationState* state = animation ? spine->animationState() : nullptr)
        state->SetAnimation(0, animation, loop);
}

const std::string& BasePicture(const ExpeditionEventData& record, ExpeditionEventType type, bool open) {
    if (type == Event::eBossBattle) return open ? record.mBossLevelUnLockPath_ : record.mBossLevelLockPath_;
    if (type == Event::eEliteBattle) return open ? record.mEliteLevelUnLockPath_ : record.mEliteLevelLockPath_;
    return open ? record.mNormalLevelUnLockPath_ : record.mNormalLevelLockPath_;
}

const std::string& EventPicture(const ExpeditionEventData& record, ExpeditionEventType type, bool quizAsRandom) {
    // The function returns a reference, so the empty answer needs storage that outlives the call.
    static const std::string kNone;
    switch (type) {
        case Event::eAngel:
            return record.mAngelLevelPath_;
        case Event::eDemon:
            return record.mDemonLevelPath_;
        case Event::eBusinessman:
            return record.mBusinessmanLevelPath_;
        case Event::eRandom:
            return record.mRandomLevelPath_;
        case Event::eFAQ:
            // A quiz cell has a picture only when the caller wants it to look like a random cell.
            return quizAsRandom ? record.mRandomLevelPath_ : kNone;
        default:
            return kNone;
    }
}

void LoadPicture(engine::Transform* parent, const std::string& address, const std::string& name, bool active,
                 std::function<void(engine::GameObject*)> done) {
    const auto request = KeyedAssetLoader::LoadAssetAsync<engine::GameObject>(address);
    // `done` also runs here, before the function returns, so callers must not assume it always
    // comes later.
    if (!request) {
        if (done) done(nullptr);
        return;
    }
    // The parent may be destroyed while the load runs. The Ref then tests false in the callback,
    // where a raw pointer would dangle.
    engine::Ref<engine::Transform> holder(parent);
    request->OnCompleted([holder, address, name, active, done = std::move(done)](engine::AsyncOperation* op) {
        auto* prototype = static_cast<engine::ResourceRequest*>(op)->GetAsset<engine::GameObject>();
        engine::GameObject* made = nullptr;
        if (!prototype) {
            engine::Log::Warning(fmt::format("Expedition: picture '{}' did not load", address));
        } else if (holder) {
            made = engine::Object::Instantiate(prototype, holder.get());
            if (made) {
                made->SetName(name);
                made->SetActive(active);
                // Runs before `done`, so the callback sees the object already named, switched on
                // or off, and in its place among its siblings.
                KeepPictureOrder(holder.get());
            }
        }
        if (done) done(made);
    });
}

void KeepPictureOrder(engine::Transform* holder) {
    if (!holder) return;
    // Only these two names are moved; other children, such as effects, end up between them.
    if (engine::Transform* model = holder->Find("Model")) model->SetAsFirstSibling();
    if (engine::Transform* event = holder->Find("EventModel")) event->SetAsLastSibling();
}

void AddLevelEffect(engine::Transform* parent, const std::string& name, bool active, EffectPlay play,
                    std::function<void(engine::GameObject*)> done) {
    LoadPicture(parent, kLevelEffectPath, name, active, [play, done = std::move(done)](engine::GameObject* effect) {
        // A failed load arrives as null; the animation is skipped, but `done` is still told.
        auto* spine = effect ? effect->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (engine::AnimationState* state = spine ? spine->animationState() : nullptr) {
            if (play == EffectPlay::eObtain) {
                state->SetAnimation(0, "obtain", false);
            } else {
                state->SetAnimation(0, "show", false);
                // Queued on the same track as \"show\", so the loop takes over when that one ends
                // instead of replacing it at once.
                state->AddAnimation(0, "stand", true, 0);
            }
        }
        if (done) done(effect);
    });
}

void StartBattle(GameManager& gm, ExpeditionEventType type) {
    if (GameRunningData* model = gm.GetRunningData()) {
        ExpeditionEventData* record = model->GetExpeditionEventData(static_cast<int>(type));
        // Missing waves only cause a warning; the event type and difficulty are still passed on
        // and the battle still starts.
        if (!record || record->GetBattleWaveData(gm.mCurrentDifficult_).empty())
            engine::Log::Warning(
                fmt::format("Expedition: event {} has no wave set for difficulty {}; the stage keeps "
                            "its waves",
                            static_cast<int>(type), gm.mCurrentDifficult_));
        model->SetExpeditionActivityExtraData(static_cast<int>(type), gm.mCurrentDifficult_);
    }
    // The coroutine belongs to the controller, so it does not depend on the window that started
    // the battle.
    gm.StartCoroutine(ActivityEntrySequence::WaitToBattle(kBattlePause));
}

}  // namespace game::expedition
