#pragma once

#include "battle/enemies/ILoopMapEnemyGenerator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace game {

class EnemyPlaceHolder;
class GameManager;
class LoopMapClip;
class LoopMapEnemyGenerateAsset;

// Populates the clips of a looping map: one generator per generation asset arms some of a clip's placeholders
// each time the clip comes into view, and its placeholders make, show, hide and remove their enemies as they
// cross the visible band. All generators live on the scene object "LoopMapEnemyGenerateSystem".
class LoopMapEnemyGenerateSystem : public engine::Behaviour, public ILoopMapEnemyGenerator {
public:
    // One kind of placeholder's generation, with the screen lines measured once when it is made.
    class RunningGenerator {
    public:
        static constexpr float mTopThreshold = 0.1f;
        static constexpr float mBottomThreshold = 0.05f;
        static constexpr float mHolderThreshold = 0.05f;
        static constexpr bool TEST = false;

        enum class ClipStatus { kPassed, kInBand, kNotArrived };
        enum class Vertical { kBelow, kInView, kAbove };

        // The lines of one placeholder of a clip.
        struct Record {
            float top = 0;
            float bottom = 0;
            engine::Ref<EnemyPlaceHolder> holder;
            float left = 0;
            float right = 0;
        };
        struct ClipRecords {
            engine::Ref<LoopMapClip> clip;
            std::vector<Record> records;
        };

        RunningGenerator(LoopMapEnemyGenerateAsset* asset, std::vector<engine::Ref<EnemyPlaceHolder>> holders);

        void Update();
        void DestroyActiveEnemies();
        ClipStatus CheckClipMapStatus(const LoopMapClip& clip) const;
        static Vertical VerticalOf(const Record& r, const EnemyPlaceHolder& holder);
        static bool IsInsideHorizontally(const Record& r, const EnemyPlaceHolder& holder);

        float mClipTop = 0;
        float mClipBottom = 0;
        engine::Vector3 mClipXZ{};
        // By the clip's instance id, in the order the clips were found.
        std::map<int, ClipRecords> mRecorders;
        std::unordered_map<int, bool> mPreframePlaceHolderStatus;
        std::vector<engine::Ref<EnemyPlaceHolder>> mActivedPlaceHolders;
        std::vector<int> mWillGeneratorList;
        std::vector<int> mPendingGeneratorList;
        std::vector<int> mPendingGeneratorList2;
        std::vector<int> mRemoveTemp;
        // Clips under watch, by instance id.
        std::vector<int> mCheckList;
        // Clips dropped from the watch while still in the band (every placeholder below the view): generated
        // again only once they have left it.
        std::vector<int> mDroppedInBand;
        engine::Ref<GameManager> mGm;
        bool mIsInit = false;
        engine::Ref<LoopMapEnemyGenerateAsset> mGenerateAsset;
        std::vector<engine::Ref<EnemyPlaceHolder>> mAllHolders;
        std::map<int, std::vector<engine::Ref<EnemyPlaceHolder>>> mMapClipDict;

    private:
        void Init();
        void Generate(ClipRecords& clip);
        // False when nothing of the clip keeps it under watch.
        bool Check(ClipRecords& clip, bool allowGenerate);
        void Deactivate(EnemyPlaceHolder* holder);
        bool IsWatched(int clipId) const;
    };

    // The live system; looked up by name, or made, when there is none.
    static LoopMapEnemyGenerateSystem* Current();

    std::vector<engine::Ref<EnemyPlaceHolder>> mPlaceHolderList;
    bool mIsPlaceHolderListDirty = false;
    std::map<int, std::vector<engine::Ref<EnemyPlaceHolder>>> mGroupDict;
    std::vector<std::unique_ptr<RunningGenerator>> mRunningGenerators;

    // False when it was registered already.
    bool Add(EnemyPlaceHolder* holder);
    void Remove(EnemyPlaceHolder* holder);
    void DestroyAllActiveEnemies() override;
    void ReloadGenerateData();

    static void Internal_Reset();
    static void Reflect(engine::TypeBuilder<LoopMapEnemyGenerateSystem>&) {}

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
