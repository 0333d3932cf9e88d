/*
 * Plays frame animations by turning the current frame's sprites into one mesh of quads. FrameStep
 * moves the clock and the sequence index and raises UpdateMesh_ when the sequence changes;
 * MeshStep then picks the frame, rebuilds the buffers and uploads them. Most setters just change
 * state and raise ForceUpdateMesh_, so their effect shows at the next MeshStep. Initialize has to
 * have found the data and made the mesh first; assigning a new asset runs it at once. Suit choices
 * swap entries of RunningMaterialList_, from which MeshStep takes the materials by texture slot.
 */
#include "bullets/clip/ClipAnimation.h"

#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <cmath>
#include <unordered_map>

namespace game {

namespace {

// The angle is in degrees, clockwise on screen; swapExtents marks the quarter turns, where width
// and height trade places. Mirroring is left to right and comes before the turn, so {180, false,
// true} amounts to a top-to-bottom flip.
struct Orientation {
    int angle;
    bool swapExtents;
    bool mirrored;
};

// Rotation and mirroring of a sprite by its orientation code.
constexpr Orientation kOrientations[8] = {
    {0, false, false}, {270, true, false}, {180, false, false}, {90, true, false},
    {0, false, true},  {180, false, true}, {90, true, true},    {270, true, true},
};

const std::vector<int> EmptySubMesh;

// Sine and cosine per whole degree, shared by every player.
struct TrigCache {
    std::unordered_map<int, float> sin;
    std::unordered_map<int, float> cos;
};
TrigCache& Trig() {
    static TrigCache cache;
    // The comma expression registers the hook once, on the first call; each runtime reset then
    // empties both maps.
    static const bool hooked = (engine::Runtime::AddResetHook([] { cache = {}; }), true);
    (void)hooked;
    return cache;
}

}  // namespace

ClipAnimation::ClipAnimation() {
    vertexBuffer.reserve(4);
    uvBuffer.reserve(4);
    colorBuffer.reserve(4);
    materialBuffer.reserve(1);
}

float ClipAnimation::CachedSin(int degrees) {
    auto& map = Trig().sin;
    auto it = map.find(degrees);
    if (it != map.end()) return it->second;
    return map[degrees] = std::sin(static_cast<float>(degrees) * 0.017453292f);
}

float ClipAnimation::CachedCos(int degrees) {
    auto& map = Trig().cos;
    auto it = map.find(degrees);
    if (it != map.end()) return it->second;
    return map[degrees] = std::cos(static_cast<float>(degrees) * 0.017453292f);
}

// Assigning the asset already in use changes nothing, not even the playback position. For another
// one, playback and suits are reset before Initialize, because Initialize draws a frame from that
// state straight away. materialBuffer is emptied here since MeshStep only ever grows it.
void ClipAnimation::SetClipAnimationDataAsset_(ClipAnimationDataAsset* value) {
    if (value == SourceClipAnimationDataAsset_.get()) return;
    PreFrameID_ = -1;
    CurrentSequenceDuration_ = 0;
    SourceClipAnimationDataAsset_ = value;
    CurrentActionID_ = 0;
    CurrentSequenceID_ = 0;
    ForceUpdateMesh_ = true;
    PauseAnimation_ = false;
    IsPlayEndWhenNotCircle_ = false;
    SuitChangeDic_.clear();
    materialBuffer.clear();
    Initialize(true);
}

// sequenceDuration is time already spent in the sequence: with a duration of 5, a start at 3 and
// TimeScale_ 1, the sequence ends after two steps instead of five. Also lifts a pause and lets the
// play-over event fire again.
void ClipAnimation::Restart(int actionID, int sequenceID, float sequenceDuration) {
    CurrentActionID_ = actionID;
    CurrentSequenceID_ = sequenceID;
    CurrentSequenceDuration_ = sequenceDuration;
    ForceUpdateMesh_ = true;
    PauseAnimation_ = false;
    IsPlayEndWhenNotCircle_ = false;
}

void ClipAnimation::SetCurrentActionID(int value) {
    Restart(value, 0, 0);
}

void ClipAnimation::PlayAction(int actionID, bool doSameActionCheck) {
    PlayAction(actionID, doSameActionCheck, 0, 0);
}

// With the check on, a request for the running action is dropped whole, including its sequence and
// duration, and a pause stays in force.
void ClipAnimation::PlayAction(int actionID, bool doSameActionCheck, int sequenceID, float sequenceDuration) {
    if (doSameActionCheck && actionID == CurrentActionID_) return;
    Restart(actionID, sequenceID, sequenceDuration);
}

void ClipAnimation::PlayAction(int actionID, PlayType playType, bool doSameActionCheck) {
    PlayAction(actionID, playType, doSameActionCheck, 0, 0);
}

void ClipAnimation::PlayAction(int actionID, PlayType playType, bool doSameActionCheck, int sequenceID,
                               float sequenceDuration) {
    if (doSameActionCheck && actionID == CurrentActionID_ && playType == PlayType_) return;
    PlayType_ = playType;
    Restart(actionID, sequenceID, sequenceDuration);
}

void ClipAnimation::SetOverrideFlipY(bool flip) {
    OverrideFlipY_ = flip;
    UseOverrideFlip_ = true;
    ForceUpdateMesh_ = true;
}

// While OverrideActive() holds, FrameStep stands still and ChooseFrame reads these values. How
// overrideSequence is read depends on the play type: an index for eHold, a duration for the
// others.
void ClipAnimation::SetOverrideActionData(int overrideAction, int overrideSequence, PlayType playType) {
    OverrideActionID_ = overrideAction;
    OverrideSequenceID_ = overrideSequence;
    OverridePlayType_ = static_cast<int>(playType);
    ForceUpdateMesh_ = true;
}

// The override left the action's own sequence and elapsed time alone, so playback goes on from
// where it was interrupted.
void ClipAnimation::DisableOverrideActionData() {
    OverrideActionID_ = -1;
    OverrideSequenceID_ = -1;
    ForceUpdateMesh_ = true;
}

std::string ClipAnimation::GetSortingLayerName() const {
    return MeshRenderer_ ? MeshRenderer_->sortingLayerName() : std::string();
}

void ClipAnimation::SetSortingLayerName(const std::string& name) {
    if (MeshRenderer_) MeshRenderer_->SetSortingLayerName(name);
}

int ClipAnimation::GetOrderInLayer() const {
    return MeshRenderer_ ? MeshRenderer_->sortingOrder() : 0;
}

void ClipAnimation::SetOrderInLayer(int order) {
    if (MeshRenderer_) MeshRenderer_->SetSortingOrder(order);
}

// Slots outside the list are ignored. The change shows when MeshStep next rebuilds, so callers
// raise ForceUpdateMesh_.
void ClipAnimation::SetRunningMaterial(int slot, engine::Material* m) {
    if (slot >= 0 && slot < static_cast<int>(RunningMaterialList_.size()))
        RunningMaterialList_[static_cast<std::size_t>(slot)] = m;
}

void ClipAnimation::PutSourceMaterialBack(int slot) {
    SetRunningMaterial(slot, SourceClipAnimationDataAsset_->SourceMaterial(slot));
}

// A negative index restores the source material and is stored as the choice. With three suits 0 to
// 2 are accepted; 3 leaves the earlier choice and material as they were.
void ClipAnimation::SetSuit(int suitPositionIndex, int suitChangeIndex) {
    if (!SourceClipAnimationDataAsset_) return;
    if (suitChangeIndex < 0) {
        SuitChangeDic_[suitPositionIndex] = suitChangeIndex;
        PutSourceMaterialBack(suitPositionIndex);
    } else if (const auto* suits = SourceClipAnimationDataAsset_->SuitMaterials(suitPositionIndex);
               suits && suitChangeIndex < static_cast<int>(suits->size())) {
        SuitChangeDic_[suitPositionIndex] = suitChangeIndex;
        SetRunningMaterial(suitPositionIndex, (*suits)[static_cast<std::size_t>(suitChangeIndex)].get());
    }
    ForceUpdateMesh_ = true;
}

int ClipAnimation::GetSuit(int suitIndex) const {
    auto it = SuitChangeDic_.find(suitIndex);
    return it == SuitChangeDic_.end() ? -1 : it->second;
}

void ClipAnimation::RefreshSuit(int suitIndex) {
    if (!SourceClipAnimationDataAsset_) return;
    const int choice = GetSuit(suitIndex);
    if (choice < 0) {
        PutSourceMaterialBack(suitIndex);
    } else if (const auto* suits = SourceClipAnimationDataAsset_->SuitMaterials(suitIndex);
               suits && choice < static_cast<int>(suits->size())) {
        SetRunningMaterial(suitIndex, (*suits)[static_cast<std::size_t>(choice)].get());
    }
    ForceUpdateMesh_ = true;
}

// Materials go back before the map is cleared, since its keys tell which slots were changed.
void ClipAnimation::ClearAllSuitInfo() {
    if (SourceClipAnimationDataAsset_)
        for (const auto& [slot, choice] : SuitChangeDic_) PutSourceMaterialBack(slot);
    SuitChangeDic_.clear();
    ForceUpdateMesh_ = true;
}

// Once valid, does nothing unless overwrite is set. The old mesh is detached before the asset is
// checked, so a return for lack of data leaves no old picture. Components are added only after
// data is found.
void ClipAnimation::Initialize(bool overwrite) {
    if (valid && !overwrite) return;
    if (MeshFilter_) MeshFilter_->SetMesh(nullptr);
    valid = false;
    MeshRenderer_ = GetComponent<engine::MeshRenderer>();
    if (MeshRenderer_ && MeshRenderer_->enabled()) MeshRenderer_->SetSharedMaterial(nullptr);
    if (!SourceClipAnimationDataAsset_) return;
    ClipAnimationData_ = SourceClipAnimationDataAsset_->GetClipAnimationData(false);
    if (!ClipAnimationData_) return;

    valid = true;
    MeshFilter_ = GetComponent<engine::MeshFilter>();
    if (!MeshFilter_) MeshFilter_ = gameObject()->AddComponent<engine::MeshFilter>();
    if (!MeshRenderer_) MeshRenderer_ = gameObject()->AddComponent<engine::MeshRenderer>();
    if (mesh_) engine::Object::Destroy(mesh_);
    mesh_ = engine::Object::New<engine::Mesh>();
    MeshFilter_->SetMesh(mesh_);
    // Drops any suit materials; choices still in SuitChangeDic_ need RefreshSuit after this, as
    // Start does.
    RunningMaterialList_ = SourceClipAnimationDataAsset_->SourceMaterialList_;
    ForceUpdateMesh_ = true;
    MeshStep();
}

void ClipAnimation::Begin() {
    vertexBuffer.clear();
    uvBuffer.clear();
    colorBuffer.clear();
}

void ClipAnimation::Start() {
    // Copy first: a refresh may not touch the map, but the editor's choices must all apply.
    std::vector<int> slots;
    for (const auto& [slot, choice] : SuitChangeDic_) slots.push_back(slot);
    for (int slot : slots) RefreshSuit(slot);
}

void ClipAnimation::OnDestroy() {
    valid = false;
    if (mesh_) engine::Object::Destroy(mesh_);
}

void ClipAnimation::OnActionIDChanged() {
    Restart(ActionID, 0, 0);
}

// In eHold FrameStep never changes the sequence, so no other step would ask for the new frame.
void ClipAnimation::OnCurrentSequenceIDChanged() {
    if (PlayType_ == PlayType::eHold) ForceUpdateMesh_ = true;
}

int ClipAnimation::GetCurrentSequenceMaxValue() {
    if (!ClipAnimationData_ && SourceClipAnimationDataAsset_)
        ClipAnimationData_ = SourceClipAnimationDataAsset_->GetClipAnimationData(false);
    if (!ClipAnimationData_) return 0;
    const int count = ClipAnimationData_->GetActionSequenceCount(CurrentActionID_);
    return count > 0 ? count - 1 : 0;
}

// Durations count calls weighted by TimeScale_: a duration of 3 takes 3 calls at scale 1 and 6 at
// 0.5. One call moves on by at most one sequence, and time beyond the duration is not carried
// over.
void ClipAnimation::FrameStep() {
    if (OverrideActive() || PauseAnimation_ || !ClipAnimationData_) return;
    const ClipAnimationData& data = *ClipAnimationData_;
    CurrentSequenceDuration_ += TimeScale_;
    const int d = data.GetSequenceDuration(data.GetSequenceIndex(CurrentActionID_, CurrentSequenceID_));
    if (d < 0) return;
    if (CurrentSequenceDuration_ < static_cast<float>(d)) {
        // Withdraws an unforced request, so MeshStep has to run after each FrameStep or a frame
        // change can be missed.
        UpdateMesh_ = false;
        return;
    }
    CurrentSequenceDuration_ = 0;
    PreSequenceID_ = CurrentSequenceID_;
    ++CurrentSequenceID_;
    const int count = data.GetActionSequenceCount(CurrentActionID_);
    switch (PlayType_) {
        case PlayType::eHold:
            CurrentSequenceID_ = PreSequenceID_;
            break;
        case PlayType::eNotCircle:
            // With four sequences the index goes 3, 4, back to 3: the last frame stays, and the
            // event fires when its duration has run out.
            if (CurrentSequenceID_ >= count) {
                --CurrentSequenceID_;
                if (!IsPlayEndWhenNotCircle_) {
                    _OnPlayOverWhenNotCircle.Invoke();
                    IsPlayEndWhenNotCircle_ = true;
                }
            }
            break;
        case PlayType::eCircle:
            CurrentSequenceID_ = count == 0 ? 0 : CurrentSequenceID_ % count;
            break;
    }
    if (CurrentSequenceID_ != PreSequenceID_) UpdateMesh_ = true;
}

int ClipAnimation::ChooseFrame() const {
    const ClipAnimationData& data = *ClipAnimationData_;
    if (!OverrideActive()) return data.GetFrameID(CurrentActionID_, CurrentSequenceID_);
    switch (static_cast<PlayType>(OverridePlayType_)) {
        case PlayType::eHold:
            return data.GetFrameID(OverrideActionID_, OverrideSequenceID_);
        case PlayType::eNotCircle:
            return data.GetFrameIDByAdditiveDuration(OverrideActionID_, OverrideSequenceID_, false);
        case PlayType::eCircle:
            return data.GetFrameIDByAdditiveDuration(OverrideActionID_, OverrideSequenceID_, true);
    }
    return 0;
}

// Early returns leave the raised flags as they are, so the work is tried again on the next call;
// they are lowered only after the upload.
void ClipAnimation::MeshStep() {
    if (!UpdateMesh_ && !ForceUpdateMesh_) return;
    if (!ClipAnimationData_) {
        if (!SourceClipAnimationDataAsset_) return;
        ClipAnimationData_ = SourceClipAnimationDataAsset_->GetClipAnimationData(true);
        if (!ClipAnimationData_) return;
    }
    engine::Mesh* mesh = mesh_.get();
    if (!mesh) return;
    const ClipAnimationData& data = *ClipAnimationData_;
    const ClipAnimationDataAsset& asset = *SourceClipAnimationDataAsset_;

    const int frame = ChooseFrame();
    if (frame == PreFrameID_ && !ForceUpdateMesh_) return;
    PreFrameID_ = frame;
    for (auto& list : submeshes) list.clear();
    materialIndexBuffer.clear();

    const int n = data.GetFrameSpriteCount(frame);
    const auto needed = 4 * static_cast<std::size_t>(n);
    // Four vertices a sprite: three sprites need 12. The buffers do not shrink here, and vertices
    // left from a larger frame stay unseen because no triangle refers to them.
    if (vertexBuffer.size() < needed) {
        vertexBuffer.resize(needed);
        uvBuffer.resize(needed);
        colorBuffer.resize(needed);
    }

    const bool mirror = UseOverrideFlip_ ? OverrideFlipY_ : FlipY_;
    const float F = data.DefaultScale_;
    const int first = data.GetFrameSpriteOffset(frame);
    float z = 0;
    int previousTexture = -1;
    std::size_t submesh = 0;
    for (int k = 0; k < n; ++k) {
        const int sprite = first + k;
        const auto b = 4 * static_cast<std::size_t>(k);
        const int code = data.GetSpriteFlip(sprite);
        const engine::Vector2 p = data.GetSpritePosition(sprite);
        const int t = data.GetSpriteExDataIndex(sprite);
        const int module = data.GetSpriteModuleID(sprite);
        const int texture = data.GetModuleImageIndex(module);
        const engine::Rect& rect = data.GetModuleRect(module);
        // The source texture sets the UV scale even when a suit is worn, so suit textures must lay
        // out their images in the same proportions.
        const engine::Material* material = asset.SourceMaterial(texture);
        const engine::Texture* main = material ? material->mainTexture().get() : nullptr;
        // A skipped sprite leaves stale vertices in its four places, but gets no triangles and
        // takes no depth step.
        if (!main || main->width() <= 0 || main->height() <= 0) continue;

        const bool known = code >= 0 && code < 8;
        const Orientation o = known ? kOrientations[code] : Orientation{0, false, false};
        const float w = rect.width;
        const float h = rect.height;
        // With an unknown code the extents are 0, so the quad is centred on the sprite's position
        // instead of having its corner there.
        const float ex = known ? (o.swapExtents ? h : w) : 0;
        const float ey = known ? (o.swapExtents ? w : h) : 0;

        int theta = o.angle;
        float sA = 1;
        float sB = 1;
        engine::Color32 colour(255, 255, 255, 255);
        if (t != -1) {
            theta += data.GetTransformRotation(t);
            // After a quarter turn the sprite's own width runs along the screen's vertical, so it
            // takes the Y scale.
            const bool swapScales = code == 1 || code == 3 || code == 6 || code == 7;
            sA = swapScales ? data.GetTransformScaleY(t) : data.GetTransformScaleX(t);
            sB = swapScales ? data.GetTransformScaleX(t) : data.GetTransformScaleY(t);
            colour = data.GetTransformColor(t);
        }
        const float sinT = CachedSin(theta);
        const float cosT = CachedCos(theta);

        // Data positions are top-left corners with y down, while the mesh has y up. Position (10,
        // 20), an 8 × 4 rect and code 1 give extents 4 × 8 and a centre of F·12, -F·24.
        const float cx = F * (p.x + ex / 2);
        const float cy = -F * (p.y + ey / 2);
        const float XL = -F * sA * w / 2;
        const float XR = F * sA * w / 2;
        const float YA = F * sB * h / 2;
        const float YB = -F * sB * h / 2;
        const float corners[4][2] = {{XL, YA}, {XR, YA}, {XL, YB}, {XR, YB}};
        for (std::size_t c = 0; c < 4; ++c) {
            const float X = corners[c][0];
            const float Y = corners[c][1];
            // Clockwise turn of a y-down corner into y-up space: at 90 degrees (X, Y) lands on (cx
            // - Y, cy - X).
            float x = cx + X * cosT - Y * sinT;
            const float y = cy - X * sinT - Y * cosT;
            // Mirrors the whole frame about local x = 0, positions included, not each sprite in
            // place.
            if (mirror) x = -x;
            vertexBuffer[b + c] = {x, y, z};
            colorBuffer[b + c] = colour;
        }

        const auto W = static_cast<float>(main->width());
        const auto H = static_cast<float>(main->height());
        // The half-texel inset keeps filtering from picking up neighbouring images. v counts from
        // the bottom: in a 64 × 64 texture a 16 × 16 rect at (16, 0) gives u 16.5/64 to 31.5/64
        // and v 48.5/64 to 63.5/64.
        const float uMin = (rect.x + 0.5f) / W;
        const float uMax = (rect.x + w - 0.5f) / W;
        const float vMin = (H - rect.y - h + 0.5f) / H;
        const float vMax = (H - rect.y - 0.5f) / H;
        const float uLeft = o.mirrored ? uMax : uMin;
        const float uRight = o.mirrored ? uMin : uMax;
        uvBuffer[b] = {uLeft, vMin};
        uvBuffer[b + 1] = {uRight, vMin};
        uvBuffer[b + 2] = {uLeft, vMax};
        uvBuffer[b + 3] = {uRight, vMax};

        // A submesh covers a run of sprites with one texture, not all sprites with it, which keeps
        // the draw order: textures A, A, B, A make three submeshes.
        if (previousTexture < 0) {
            materialIndexBuffer.push_back(texture);
        } else if (texture != previousTexture) {
            ++submesh;
            materialIndexBuffer.push_back(texture);
        }
        previousTexture = texture;
        if (submeshes.size() <= submesh) submeshes.resize(submesh + 1);
        const int base = static_cast<int>(b);
        auto& triangles = submeshes[submesh];
        for (int index : {base, base + 2, base + 1, base + 2, base + 3, base + 1}) triangles.push_back(index);
        z += ZSpacing_;
    }

    mesh->SetVertices(vertexBuffer);
    mesh->SetUVs(0, uvBuffer);
    mesh->SetColors(colorBuffer);
    if (previousTexture >= 0) {
        const std::size_t used = submesh + 1;
        // Only grows: if an earlier frame used three submeshes and this one uses one, the count
        // stays 3 and the last two are emptied.
        if (materialBuffer.size() < used) materialBuffer.resize(used);
        mesh->SetSubMeshCount(static_cast<int>(materialBuffer.size()));
        for (std::size_t j = 0; j < used; ++j) {
            mesh->SetTriangles(submeshes[j], static_cast<int>(j));
            // The texture index doubles as the material slot, which is how a suit change reaches
            // the renderer.
            const int slot = materialIndexBuffer[j];
            materialBuffer[j] = slot < static_cast<int>(RunningMaterialList_.size())
                                    ? RunningMaterialList_[static_cast<std::size_t>(slot)]
                                    : engine::Ref<engine::Material>();
        }
        for (std::size_t j = used; j < materialBuffer.size(); ++j)
            mesh->SetTriangles(EmptySubMesh, static_cast<int>(j));
    } else {
        mesh->SetSubMeshCount(static_cast<int>(materialBuffer.size()));
        for (std::size_t j = 0; j < materialBuffer.size(); ++j) mesh->SetTriangles(EmptySubMesh, static_cast<int>(j));
    }
    if (MeshRenderer_) MeshRenderer_->SetSharedMaterials(materialBuffer);
    UpdateMesh_ = false;
    ForceUpdateMesh_ = false;
}

namespace {

using SuitChoicesByName = std::map<std::string, int>;

SuitChoicesByName ChoicesOut(const ClipAnimation& c) {
    SuitChoicesByName out;
    for (const auto& [slot, choice] : c.SuitChangeDic_) out[std::to_string(slot)] = choice;
    return out;
}

// Replaces the whole map. Keys such as "12a", "-1" or "256" are logged and skipped, while the rest
// still load. Materials are not touched here; Start or RefreshSuit applies them.
void ChoicesIn(ClipAnimation& c, const SuitChoicesByName& in) {
    c.SuitChangeDic_.clear();
    for (const auto& [key, choice] : in) {
        char* end = nullptr;
        const long slot = std::strtol(key.c_str(), &end, 10);
        if (key.empty() || *end != '\0' || slot < 0 || slot > 255) {
            engine::Log::Warningf("ClipAnimation: SuitChangeDic_ key \"{}\" is not a texture slot", key);
            continue;
        }
        c.SuitChangeDic_[static_cast<int>(slot)] = choice;
    }
}

}  // namespace

// Elapsed time, pause and override state are not registered, so they are no part of what
// reflection sees.
void ClipAnimation::Reflect(engine::TypeBuilder<ClipAnimation>& t) {
    using C = ClipAnimation;
    t.Field("SourceClipAnimationDataAsset_", &C::SourceClipAnimationDataAsset_);
    t.Field("PlayType_", &C::PlayType_);
    t.Field("FlipY_", &C::FlipY_);
    t.Field("CurrentActionID_", &C::CurrentActionID_);
    t.Field("ActionID", &C::ActionID);
    t.Field("CurrentSequenceID_", &C::CurrentSequenceID_);
    t.Field("TimeScale_", &C::TimeScale_);
    t.Field("ZSpacing_", &C::ZSpacing_);
    // Texture slots are the map's keys, written as decimal text.
    t.Property("SuitChangeDic_", &ChoicesOut, &ChoicesIn);
}

ENGINE_REGISTER_TYPE(ClipAnimation)
ENGINE_REGISTER_ENUM_NAMES(ClipAnimation::PlayType, {{"eCircle", ClipAnimation::PlayType::eCircle},
                                                     {"eNotCircle", ClipAnimation::PlayType::eNotCircle},
                                                     {"eHold", ClipAnimation::PlayType::eHold}});

}  // namespace game
