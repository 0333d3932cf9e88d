/*
 * Keeps the playback position, override settings and mesh buffers of one clip player. Awake sets
 * the player up through Initialize, Update advances playback through FrameStep, and LateUpdate
 * turns the result into a mesh through MeshStep. The parsed clip is held as shared constant data,
 * so what differs between players lives in the fields here. Own playback and the override sit in
 * separate fields, and OverrideActive tells whether the override applies.
 */
#pragma once

#include "bullets/clip/ClipAnimationData.h"
#include "bullets/clip/ClipAnimationDataAsset.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Shows a sprite-frame clip on its object: advances the current action's sequence by counted ticks in the
// frame step (one per frame update, whatever the frame time), and after all frame updates rebuilds a mesh
// of one textured quad per sprite, grouped into submeshes by texture. A timeline can take over through the
// override settings, which win over the own playback while both override indices are set.
class ClipAnimation : public engine::Behaviour {
public:
    enum class PlayType { eCircle = 0, eNotCircle = 1, eHold = 2 };

    ClipAnimation();

    engine::Event<>& OnPlayOverWhenNotCircle() { return _OnPlayOverWhenNotCircle; }

    // The trailing underscore keeps this getter apart from the type ClipAnimationDataAsset, whose
    // name the class still needs in its own declarations.
    ClipAnimationDataAsset* ClipAnimationDataAsset_() const { return SourceClipAnimationDataAsset_.get(); }
    void SetClipAnimationDataAsset_(ClipAnimationDataAsset* value);
    int CurrentActionID() const { return CurrentActionID_; }
    void SetCurrentActionID(int value);

    int GetCurrentActionID() const { return CurrentActionID_; }
    int GetCurrentSequenceID() const { return CurrentSequenceID_; }
    float GetCurrentSequenceDuration() const { return CurrentSequenceDuration_; }
    // Null while no clip is held. The pointer carries no ownership, so don't keep it beyond the
    // life of the shared clip.
    const ClipAnimationData* GetClipAnimationData() const { return ClipAnimationData_.get(); }
    PlayType GetPlayType() const { return PlayType_; }
    bool IsFlipY() const { return FlipY_; }
    bool IsPause() const { return PauseAnimation_; }
    bool GetOverrideFlipY() const { return OverrideFlipY_; }
    bool IsValid() const { return valid; }

    void PlayAction(int actionID, bool doSameActionCheck);
    void PlayAction(int actionID, bool doSameActionCheck, int sequenceID, float sequenceDuration);
    void PlayAction(int actionID, PlayType playType, bool doSameActionCheck);
    void PlayAction(int actionID, PlayType playType, bool doSameActionCheck, int sequenceID, float sequenceDuration);
    // Stores the type and nothing else: the current sequence and its duration stay as they are.
    void SetPlayType(PlayType type) { PlayType_ = type; }
    // Raises a flag without touching the playback position, so Resume has nothing to restore.
    void Pause() { PauseAnimation_ = true; }
    void Resume() { PauseAnimation_ = false; }
    // Shows at the next rebuild; none is forced.
    void SetFlipY(bool flip) { FlipY_ = flip; }
    void SetOverrideFlipY(bool flip);
    // Clears the switch but keeps OverrideFlipY_, so GetOverrideFlipY still returns the last
    // value.
    void DisableOverrideFlipY() { UseOverrideFlip_ = false; }
    // The track mixer passes a sequence index under eHold and a count of timeline frames under the
    // other types. It passes -1 for both numbers while no clip is at full weight.
    void SetOverrideActionData(int overrideAction, int overrideSequence, PlayType playType);
    void DisableOverrideActionData();

    std::string GetSortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int GetOrderInLayer() const;
    void SetOrderInLayer(int order);

    void SetSuit(int suitPositionIndex, int suitChangeIndex);
    int GetSuit(int suitIndex) const;
    void RefreshSuit(int suitIndex);
    void ClearAllSuitInfo();

    void Initialize(bool overwrite);
    // Empties the vertex, texture-coordinate and colour buffers, keeping their storage.
    void Begin();

    // Editor hooks.
    void OnActionIDChanged();
    // Unlike SetFlipY, this raises the force flag; it takes no value and leaves setting FlipY_ to
    // the caller.
    void OnFilpYChanged() { ForceUpdateMesh_ = true; }
    void OnCurrentSequenceIDChanged();
    int GetCurrentSequenceMaxValue();

    // The frame step and the mesh step, run by Update and LateUpdate.
    void FrameStep();
    void MeshStep();

    engine::Mesh* mesh() const { return mesh_.get(); }
    const std::vector<engine::Ref<engine::Material>>& RunningMaterials() const { return RunningMaterialList_; }

    engine::Ref<ClipAnimationDataAsset> SourceClipAnimationDataAsset_;
    PlayType PlayType_ = PlayType::eCircle;
    bool FlipY_ = false;
    int CurrentActionID_ = 0;
    // Starts at -1 because 0 is a real action index; a default of 0 here and in
    // OverrideSequenceID_ would turn the override on.
    int OverrideActionID_ = -1;
    int OverrideSequenceID_ = -1;
    bool OverrideFlipY_ = false;
    // Separates an override of false from no override, which OverrideFlipY_ alone can't express.
    bool UseOverrideFlip_ = false;
    int OverridePlayType_ = 0;
    int ActionID = 0;
    int CurrentSequenceID_ = 0;
    float TimeScale_ = 1;
    float ZSpacing_ = 0;
    std::map<int, int> SuitChangeDic_;

    static void Reflect(engine::TypeBuilder<ClipAnimation>& t);

protected:
    void Awake() override { Initialize(false); }
    void Start() override;
    void Update() override { FrameStep(); }
    void LateUpdate() override { MeshStep(); }
    void OnDestroy() override;

private:
    void Restart(int actionID, int sequenceID, float sequenceDuration);
    // Action 0 with sequence 0 counts as active; action 3 with sequence -1 doesn't, so one
    // negative index is enough to drop the override.
    bool OverrideActive() const { return OverrideActionID_ >= 0 && OverrideSequenceID_ >= 0; }
    int ChooseFrame() const;
    void PutSourceMaterialBack(int slot);
    void SetRunningMaterial(int slot, engine::Material* m);
    // GetTransformRotation returns signed 16-bit values that the parser doesn't range-check, so an
    // angle taken from it can be negative or above 360.
    static float CachedSin(int degrees);
    static float CachedCos(int degrees);

    engine::Event<> _OnPlayOverWhenNotCircle;
    std::vector<engine::Vector3> vertexBuffer;
    std::vector<engine::Vector2> uvBuffer;
    std::vector<engine::Color32> colorBuffer;
    std::vector<engine::Ref<engine::Material>> materialBuffer;
    std::vector<std::vector<int>> submeshes;
    std::vector<int> materialIndexBuffer;
    bool valid = false;
    int PreSequenceID_ = 0;
    int PreFrameID_ = -1;
    float CurrentSequenceDuration_ = 0;
    bool UpdateMesh_ = true;
    bool ForceUpdateMesh_ = false;
    bool PauseAnimation_ = false;
    bool IsPlayEndWhenNotCircle_ = false;
    engine::Ref<engine::MeshFilter> MeshFilter_;
    engine::Ref<engine::MeshRenderer> MeshRenderer_;
    engine::Ref<engine::Mesh> mesh_;
    std::shared_ptr<const ClipAnimationData> ClipAnimationData_;
    std::vector<engine::Ref<engine::Material>> RunningMaterialList_;
};

}  // namespace game
