/*
 * Loads prototype objects by registry index or name and holds references to them until they are
 * released. The refresh at start-up fetches the registry and builds the name index; before that,
 * lookups find nothing. A name is first turned into an index, and GetProtoObjectRaw then answers
 * from the cache or loads the resource. Loading and releasing update the set and both finders
 * together.
 */
#include "ui/GameProtoObjectsManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/StringFormat.h"

namespace game {

void GameProtoObjectsManager::InitWhenEngineStart() {
    if (auto* m = GetInstance()) m->InitWhenGameProtoObjectsRefresh();
}

void GameProtoObjectsManager::InitWhenGameProtoObjectsRefresh() {
    mDatas = GameProtoObjectDatas::getData();
    if (mDatas) {
        const auto& list = mDatas->mDatas_;
        // When names repeat, the later entry wins: for A, B, A the name A leads to index 2.
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            mNameToIndexDic_[list[static_cast<size_t>(i)].mName_] = i;
    }
    engine::Log::Info(
        engine::StringFormat::Format("[GameProtoObjectsManager]InitWhenGameProtoObjectsRefresh {0}", EntryCount()));
}

int GameProtoObjectsManager::EntryCount() const {
    // Zero without a registry makes the range checks refuse any index, so mDatas isn't
    // dereferenced while null.
    return mDatas ? static_cast<int>(mDatas->mDatas_.size()) : 0;
}

std::string GameProtoObjectsManager::EntryName(int index) const {
    return index >= 0 && index < EntryCount() ? mDatas->mDatas_[static_cast<size_t>(index)].mName_ : std::string();
}

engine::Object* GameProtoObjectsManager::GetProtoObjectRaw(int index) {
    if (index < 0 || index >= EntryCount()) return nullptr;
    auto it = mProtoObjecIntFinder_.find(index);
    // A cached reference that has gone dead falls through and is loaded again, replacing the old
    // entry.
    if (it != mProtoObjecIntFinder_.end() && it->second) return it->second.get();
    const GameProtoObjectData& entry = mDatas->mDatas_[static_cast<size_t>(index)];
    engine::Ref<engine::Object> loaded = engine::Resources::Load(entry.mPath_);
    if (!loaded) {
        engine::Log::Error("[GameProtoObjectsManager]GetProtoObject Failed : [" + entry.mName_ + "]");
        // A failure isn't cached, so the next request tries the load again.
        return nullptr;
    }
    mProtoObjectHashSaver_.insert(loaded);
    mProtoObjecIntFinder_[index] = loaded;
    mProtoObjectStringFinder_[entry.mName_] = loaded;
    return loaded.get();
}

void GameProtoObjectsManager::ReleaseProtoObject(int index) {
    if (!mDatas) return;
    auto it = mProtoObjecIntFinder_.find(index);
    if (it == mProtoObjecIntFinder_.end()) return;
    if (it->second) mProtoObjectHashSaver_.erase(it->second);
    mProtoObjecIntFinder_.erase(it);
    mProtoObjectStringFinder_.erase(EntryName(index));
}

void GameProtoObjectsManager::ReleaseProtoObject(const std::string& name) {
    auto it = mNameToIndexDic_.find(name);
    if (it != mNameToIndexDic_.end()) ReleaseProtoObject(it->second);
}

void GameProtoObjectsManager::ReleaseProtoObjectByGroup(const std::string& group, bool /*systemGC*/) {
    // Entries that aren't loaded return early from the release, so walking the whole registry is
    // harmless.
    for (int i = 0; i < EntryCount(); ++i)
        if (mDatas->mDatas_[static_cast<size_t>(i)].mGroup_ == group) ReleaseProtoObject(i);
}

// The registry and the name index stay, so later requests simply load again.
void GameProtoObjectsManager::ReleaseAll() {
    mProtoObjectHashSaver_.clear();
    mProtoObjecIntFinder_.clear();
    mProtoObjectStringFinder_.clear();
}

bool GameProtoObjectsManager::IsProtoObjectLoaded(int index) const {
    return mProtoObjecIntFinder_.count(index) > 0;
}

bool GameProtoObjectsManager::IsProtoObjectLoaded(const std::string& name) const {
    return mProtoObjectStringFinder_.count(name) > 0;
}

ENGINE_REGISTER_TYPE(GameProtoObjectsManager);

namespace {
// The comma expression registers the start-up hook during static initialization and yields true;
// the constant exists just to run it.
[[maybe_unused]] const bool registered =
    (engine::Runtime::AddAfterFirstSceneLoad([] { GameProtoObjectsManager::InitWhenEngineStart(); }), true);
}  // namespace

}  // namespace game
