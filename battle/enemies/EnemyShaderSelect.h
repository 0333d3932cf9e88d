#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector4.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace game {

// Recolours an enemy model on hard and hell stages: the renderers drawn with one of the plain shaders draw
// with a hue-shift material of the stage's difficulty, each with its own main texture, and get their own
// materials back when the model is disabled.
class EnemyShaderSelect : public engine::Behaviour {
public:
    enum class ShowStatus { eNormal = 0, eHard = 1, eHell = 2 };

    struct Config {
        // Hue, saturation, value and alpha adjustment.
        engine::Vector4 mHSVAAjust{};
        float mHSVAffectRangeMin = 0;
        float mHSVAffectRangeMax = 1;
        engine::Ref<engine::GameObject> mContext;

        void Apply(engine::Material* material) const;
        void OnHSVChanged() {}

        static void Reflect(engine::TypeBuilder<Config>& t);
    };

    static const std::array<const char*, 2> NormalShaders;
    static constexpr const char* kTintShader = "VelkCore/HSVRangeShader";

    std::string mHSVRangeShader;
    Config mNormalConfig;
    Config mHardConfig;
    Config mHellConfig;
    engine::Ref<engine::Material> mHSVMaterial;
    bool mIsCheckPlaneOther = false;
    ShowStatus mCurrentStatus = ShowStatus::eNormal;
    std::map<int, engine::Ref<engine::Material>> mRunningMaterials;
    ShowStatus mRunningStatus = ShowStatus::eNormal;
    std::vector<engine::Ref<engine::Renderer>> mRenderers;
    std::vector<engine::Ref<engine::Material>> mMaterials;
    bool mIsReset = false;

    void OnDifficultChange();
    void OnStatusChanged();
    void OnCheckChanged();
    void OnHSVChanged();
    void ReplaceMaterial();
    void UpdateRenderList();
    void Reset();

    engine::Material* CurrentMaterial();
    ShowStatus CurrentStatus() const { return IsAppPlaying() ? mRunningStatus : mCurrentStatus; }
    const Config* CurrentConfig() const;
    // Renderer id to its recorded material, built on every read.
    std::map<int, engine::Ref<engine::Material>> OriginMaterials() const;
    static bool IsAppPlaying();
    static void Register(EnemyShaderSelect*) {}
    static void UnRegister(EnemyShaderSelect*) {}

    static void Reflect(engine::TypeBuilder<EnemyShaderSelect>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The copies of the tint material the renderers draw with, one each (they keep their own textures).
    std::vector<engine::Ref<engine::Material>> mTintCopies_;
};

}  // namespace game
