#pragma once

#include "ui_holders/UI_TalentUpgraded_Generated.h"

#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/WindowNames.h"

#include <cstdint>
#include <vector>

namespace game {

// The reveal of the talent an upgrade raises: random icons in quick steps, then the drawn talent with its
// next level, its value before and after and its description. It changes no player data.
class UI_TalentUpgraded : public UI_TalentUpgraded_Generated {
public:
    static constexpr const char* kName = WindowNames::kUI_TalentUpgraded;
    static constexpr int kSortingCap = 50;
    static constexpr int kSteps = 10;
    static constexpr float kFirstWait = 0.2f;
    static constexpr float kStepWait = 0.07f;

    // Set while the talent page's draw runs; the flicker goes on as long as it is set.
    static inline bool sDrawPending = false;

    std::vector<int> validIndexList;
    std::string strLv;
    engine::Ref<engine::GameObject> mBgParticleObj;
    int lastRandIndex = -1;
    int randCount = 0;

    // The type a step shows for the pick `k` after `last`: never the same twice in a row.
    static int NoRepeat(int k, int last, int listSize);

    static void Reflect(engine::TypeBuilder<UI_TalentUpgraded>& t) { t.Base<UI_WindowBase>(); }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void CloseWindow();
    void ShowIcons(int type);
    int NextRandom(int size);
    engine::Routine ShowEffect();

    std::uint32_t rng_ = 0x9E3779B9u;
    bool closed_ = false;
};

}  // namespace game
