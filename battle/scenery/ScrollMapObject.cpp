/*
 * Fills a scrolling map clip with objects once at start, then watches its own world height every
 * frame. Start picks one variant per group at random and hands its entries to Spawn, which
 * instantiates a template as a child and applies the entry's settings to the components it finds
 * there. Update compares the height with two lines, each behind its own flag, and
 * CheckPositionChanged raises both flags. Other entry points pass a call on to the controller, the
 * UI, the player or the sound manager.
 */
#include "battle/scenery/ScrollMapObject.h"

#include "battle/BattleServices.h"
#include "battle/enemies/Enemy.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/data/EnemyInfomation.h"
#include "framework/sound/SoundManager.h"
#include "model/links/IPlayer.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "ui/UI_Manager.h"
#include "ui/WindowNames.h"

#include <cmath>

namespace game {

void ScrollMapObject::Start() {
    if (mScrollMapSrcObjects_.empty() || mScrollMapClipList_.empty()) return;
    for (std::size_t g = 0; g < mScrollMapClipList_.size(); ++g) {
        const auto& variants = mScrollMapClipList_[g].mClipDatas_;
        if (variants.empty()) continue;
        // Relies on Range leaving out its upper bound: with 3 variants, pick has to be 0, 1 or 2
        // to be a valid index.
        const int pick = engine::Random::Range(0, static_cast<int>(variants.size()));
        for (const ScrollMapClipAtomData& atom : variants[static_cast<std::size_t>(pick)].mScrollMapClipAtomDataList_)
            Spawn(atom, g);
    }
}

void ScrollMapObject::Spawn(const ScrollMapClipAtomData& atom, std::size_t group) {
    const int index = atom.mSrcObjectIndex_;
    // Bad data costs one object and a warning, not the whole clip: with 4 templates, indices 0 to
    // 3 pass, -1 and 4 are skipped, and so is a valid index whose template reference is null. The
    // range tests come first because the last test indexes the vector.
    if (index < 0 || index >= static_cast<int>(mScrollMapSrcObjects_.size()) ||
        !mScrollMapSrcObjects_[static_cast<std::size_t>(index)]) {
        engine::Log::Warning("ScrollMapObject " + gameObject()->name() + ": group " + std::to_string(group) +
                             " names mSrcObjectIndex_ " + std::to_string(index) + ", which mScrollMapSrcObjects_ (" +
                             std::to_string(mScrollMapSrcObjects_.size()) + " templates) does not hold; skipped");
        return;
    }
    engine::GameObject* made =
        engine::Object::Instantiate(mScrollMapSrcObjects_[static_cast<std::size_t>(index)].get(), transform());
    // Relative to this clip's root, which is also the parent, so spawned objects scroll along with
    // it.
    made->transform()->SetLocalPosition(atom.mPos_);
    if (auto* director = made->GetComponent<engine::PlayableDirector>())
        if (atom.mTimeLineAsset_) director->SetPlayableAsset(atom.mTimeLineAsset_);
    if (auto* enemy = made->GetComponent<Enemy>()) {
        // The clip's factor multiplies the entry's and the fraction is dropped toward zero: 1.5
        // times 25 gives 37.5, so 37 is passed on.
        enemy->ReInitHpAndAtkVal(static_cast<int>(std::trunc(mHpChange_ * static_cast<float>(atom.mHpChange_))),
                                 static_cast<int>(std::trunc(mAtkChange_ * static_cast<float>(atom.mAtkChange_))));
        enemy->mEnemyActiveAddNode_ = atom.mChangeToParent_;
        enemy->mDropExpCount_ = atom.mDropSkillCount_;
    }
    if (auto* info = made->GetComponent<EnemyInfomation>()) info->activedTimer = atom.mActiveDelayTime_;
}

void ScrollMapObject::Update() {
    const float y = transform()->position().y;
    // The mHadInitted_ flag keeps the request from repeating each frame while the clip stays below
    // the line.
    if (mEnableUpdateCheck_ && !mHadInitted_ && y <= mInitNextScrollMapCheckPositionY_) {
        mHadInitted_ = true;
        if (GameManager* gm = LiveGameManager()) gm->InitNextScrollMapClip();
    }
    // Tested after the request above, so a clip that crosses both lines in one frame still asks
    // for its successor before it goes.
    if (mEnableDestorySelf_ && y <= mDestorySelfCheckPositionY_) engine::Object::Destroy(gameObject());
}

// While both flags are down, Update ignores the two lines, and the clip neither asks for a
// successor nor removes itself.
void ScrollMapObject::CheckPositionChanged() {
    mEnableUpdateCheck_ = true;
    mEnableDestorySelf_ = true;
}

void ScrollMapObject::DestroySelf() {
    engine::Object::Destroy(gameObject());
}

void ScrollMapObject::InitLoopMapSystemInActivityMode() {
    if (GameManager* gm = LiveGameManager()) gm->InitLoopMapSystemInActivityMode();
}

void ScrollMapObject::ShowBossWarning(int s) {
    if (s != 1 || !UI_Manager::IsInstantiated()) return;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->CreateAndAddWindowByName<engine::GameObject>(WindowNames::kUI_BossWarning, "PopUp",
                                                         UI_Manager::UIAddType::eSuperposition);
}

void ScrollMapObject::ControlPlayerPauseEmitter(int s) {
    // Negative values are ignored as well, leaving the pause state as it was.
    if (s != 0 && s != 1) return;
    GameManager* gm = LiveGameManager();
    if (IPlayer* player = gm ? gm->mPlayer_.get() : nullptr) player->SetEmitterPause(s == 1);
}

void ScrollMapObject::PlayMusic(const std::string& path) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayMusicFromResources(path, true);
}

void ScrollMapObject::ClipGroup::Reflect(engine::TypeBuilder<ClipGroup>& t) {
    t.Field("mClipDatas_", &ClipGroup::mClipDatas_);
}

void ScrollMapObject::Reflect(engine::TypeBuilder<ScrollMapObject>& t) {
    using F = ScrollMapObject;
    t.Field("mEnableUpdateCheck_", &F::mEnableUpdateCheck_);
    t.Field("mInitNextScrollMapCheckPositionY_", &F::mInitNextScrollMapCheckPositionY_);
    // A value of true from the start suppresses Update's request for the next clip.
    t.Field("mHadInitted_", &F::mHadInitted_);
    t.Field("mEnableDestorySelf_", &F::mEnableDestorySelf_);
    t.Field("mDestorySelfCheckPositionY_", &F::mDestorySelfCheckPositionY_);
    t.Field("mHpChange_", &F::mHpChange_);
    t.Field("mAtkChange_", &F::mAtkChange_);
    t.Field("mScrollMapSrcObjects_", &F::mScrollMapSrcObjects_);
    t.Field("mScrollMapClipList_", &F::mScrollMapClipList_);
}

ENGINE_REGISTER_TYPE(ScrollMapObject)

}  // namespace game
