// The controller's shared lookups for battle objects and screens: prototypes, registered scene objects,
// registered timelines, sounds by configuration column, and the stage materials loaded at start-up.
#include "controller/GameManager.h"
#include "controller/links/ChangeResolutionByCheckFPSLink.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/records/StageData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "ui/GameProtoObjectsManager.h"

namespace game {

// ---- prototypes ----

engine::GameObject* GameManager::GetProtoTypeObject(int index) {
    // The manager is looked up on first use and then kept. While there is none, the result is null
    // and the next call tries again, so callers must handle null.
    if (!mGPOM_) mGPOM_ = GameProtoObjectsManager::GetInstance();
    return mGPOM_ ? mGPOM_->GetProtoObject<engine::GameObject>(index) : nullptr;
}

engine::GameObject* GameManager::GetProtoTypeObject(const std::string& name) {
    if (!mGPOM_) mGPOM_ = GameProtoObjectsManager::GetInstance();
    return mGPOM_ ? mGPOM_->GetProtoObject<engine::GameObject>(name) : nullptr;
}

// ---- registered scene objects ----

void GameManager::RegisterGameObject(const std::string& name, engine::GameObject* go) {
    // Two maps are kept in step, name to object and object to name, so an object can be
    // unregistered without knowing its name. For a name already in use, the newest object wins.
    if (!go) return;
    if (const auto taken = mRegisterGameObjectSaver_.find(name); taken != mRegisterGameObjectSaver_.end()) {
        UnregisterGameObject(taken->second.get());
        // Covers a previous holder that UnregisterGameObject did not find in the reverse map, for
        // which it returns without removing the name.
        mRegisterGameObjectSaver_.erase(name);
    }
    mRegisterGameObjectSaver_[name] = go;
    mRegisterGameObjectSaverFinder_[engine::Ref<engine::GameObject>(go)] = name;
}

void GameManager::UnregisterGameObject(engine::GameObject* go) {
    const auto it = mRegisterGameObjectSaverFinder_.find(engine::Ref<engine::GameObject>(go));
    if (it == mRegisterGameObjectSaverFinder_.end()) return;
    // The name is removed only while it still refers to this object. If another object has taken
    // it since, that newer registration stays.
    if (const auto named = mRegisterGameObjectSaver_.find(it->second);
        named != mRegisterGameObjectSaver_.end() && named->second == it->first) {
        mRegisterGameObjectSaver_.erase(named);
    }
    mRegisterGameObjectSaverFinder_.erase(it);
}

void GameManager::ClearRegisterGameObject() {
    mRegisterGameObjectSaver_.clear();
    mRegisterGameObjectSaverFinder_.clear();
}

engine::GameObject* GameManager::GetRegisterGameObject(const std::string& name) const {
    const auto it = mRegisterGameObjectSaver_.find(name);
    return it == mRegisterGameObjectSaver_.end() ? nullptr : it->second.get();
}

// ---- timelines ----

void GameManager::RegisterTimeLinePlayer(const std::string& name, ITimelineDirector* pd) {
    if (!pd) return;
    // The first registration of a name wins while its director lives.
    if (const auto it = mTimelinePlayerList.find(name); it != mTimelinePlayerList.end() && it->second) return;
    // Reached for a new name or for one whose director has gone; a dead entry is simply
    // overwritten.
    mTimelinePlayerList[name] = pd;
}

void GameManager::UnRegisterTimeLinePlayer(const std::string& name) {
    mTimelinePlayerList.erase(name);
}

ITimelineDirector* GameManager::GetTimeLinePlayerByName(const std::string& name) const {
    const auto it = mTimelinePlayerList.find(name);
    return it == mTimelinePlayerList.end() ? nullptr : it->second.get();
}

void GameManager::PlayTimeLine(const std::string& name) {
    if (ITimelineDirector* director = GetTimeLinePlayerByName(name)) {
        ChangeResolutionByCheckFPSLink::mCheckActived_ = false;
        director->Play();
        // A manually updated director does not advance by itself, so a coroutine moves its time
        // forward. Others run on their own after Play.
        if (director->IsManualUpdate()) StartCoroutine(PlayTimeCoroutine(director->GetDuration(), director));
        // The waiter is started if an end action exists at this moment. An action set later, while
        // the timeline is already playing, is not picked up by this run.
        if (mTimeLineEndActions_.count(name)) StartCoroutine(WaitTimeLineEnd(name, director));
    } else {
        // Scenery without the cut scene: what its end does must still happen, or the battle waits on it.
        if (mMissingTimeLinesLogged_.insert(name).second)
            engine::Log::Info("PlayTimeLine: no timeline \"" + name + "\" in the scene, its end runs at once");
        RunTimeLineEnd(name);
    }
    if (auto* source = GetRegisterGameObject<engine::AudioSource>("MainAudioSource")) {
        const SoundManager* sound = SoundManager::GetInstance();
        // Without a sound manager the game counts as not muted and the source is enabled.
        source->SetEnabled(!(sound && sound->IsSoundMute()));
    }
}

engine::Routine GameManager::PlayTimeCoroutine(double d, engine::Ref<ITimelineDirector> pd) {
    while (ITimelineDirector* director = pd.get()) {
        // Elapsed against duration with the engine's tolerance, so summed frame times end on the last frame.
        if (director->GetTime() + 1e-5 >= d) {
            director->Stop();
            co_return;
        }
        // While paused the time stands still but the loop keeps running, so playback continues
        // from the same point after a resume.
        if (!pauseTimeLine_) {
            director->SetTime(director->GetTime() + engine::Time::deltaTime());
            director->Evaluate();
        }
        co_await engine::NextFrame();
    }
}

// An empty function removes the stored action, so RunTimeLineEnd never calls an empty one.
void GameManager::SetTimeLineEndAction(const std::string& name, std::function<void()> action) {
    if (action)
        mTimeLineEndActions_[name] = std::move(action);
    else
        mTimeLineEndActions_.erase(name);
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle by the time the timeline ends.
engine::Routine GameManager::WaitTimeLineEnd(std::string name, engine::Ref<ITimelineDirector> pd) {
    while (pd && pd->IsPlaying()) co_await engine::NextFrame();
    // Also reached when the director is destroyed during playback, so whatever waits for the end
    // action is not left hanging.
    RunTimeLineEnd(name);
}

void GameManager::RunTimeLineEnd(const std::string& name) {
    const auto it = mTimeLineEndActions_.find(name);
    if (it == mTimeLineEndActions_.end()) return;
    const std::function<void()> action = it->second;  // the action may replace itself
    action();
}

void GameManager::PauseOrResumeTimeLine(bool pause) {
    engine::Log::Info(std::string("=======PauseOrResumeTimeLine-") + (pause ? "True" : "False"));
    pauseTimeLine_ = pause;
}

// ---- sounds and music ----

void GameManager::PlaySound(int seID) {
    SoundManager* sound = SoundManager::GetInstance();
    if (!sound) return;
    sound->PlaySoundFromResources(GetVornData().GetGameDataString(VornGameDataId::GD_TYPE_MainOption, 0, seID), true);
}

void GameManager::PlayMusic(int seID, bool loop) {
    SoundManager* sound = SoundManager::GetInstance();
    if (!sound) return;
    const std::string path(GetVornData().GetGameDataString(VornGameDataId::GD_TYPE_MainOption, 0, seID));
    // seID selects the column that holds the path. The path is copied into a string of its own
    // before it is passed on.
    sound->PlayMusicFromResources(path, loop);
}

void GameManager::PlayBGMInBattleScene(bool isBoss) {
    // Endless mode has its own pair of tracks and does not use the stage's music.
    if (mGameModeType_ == GameModeType::eEndlessMode) return PlayBGMInEndlessMode(isBoss);
    const StageData* stage = mRunningData_->GetCurrentStageData();
    SoundManager* sound = SoundManager::GetInstance();
    if (!stage || !sound) return;
    sound->PlayMusicFromResources(isBoss ? stage->mStageBossMusicPath_ : stage->mStageBattleMusicPath_, true);
}

void GameManager::PlayBGMInEndlessMode(bool isBoss) {
    const std::string& path = isBoss ? mEndlessBossMusicPath_ : mEndlessBatlleMusicPath_;
    // Asking for the track that was last set does nothing, so the music is not restarted from its
    // beginning. An empty path leaves the current music playing.
    if (path.empty() || path == LastBattleMusicPath) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayMusicFromResources(path, true);
    LastBattleMusicPath = path;
}

// ---- start-up ----

engine::Routine GameManager::BeforeStartGame_LoadProtoTypeObject() {
    MStageOutlineMat_ = engine::Resources::Load<engine::Material>("Materials/StageModelOutline");
    MStageMat_ = engine::Resources::Load<engine::Material>("Materials/StageModel");
    // The frame wait follows both loads, so a caller that awaits this routine finds both materials
    // assigned.
    co_await engine::NextFrame();
}

}  // namespace game
