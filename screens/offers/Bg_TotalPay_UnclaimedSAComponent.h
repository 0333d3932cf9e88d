#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "screens/offers/TotalPayTier.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// A tier row: threshold, rewards, the claim.
class Bg_TotalPay_UnclaimedSAComponent : public engine::Behaviour {
public:
    std::shared_ptr<TotalPayTier> mData;
    std::vector<engine::Ref<engine::GameObject>> mRewardItems;
    std::string mBoxAnimation;

    void InitUI();
    void RefreshStatus(bool animate);
    // Stores the tier's rewards at once and marks it claimed; the dialog only shows them 1.5 s later.
    bool Claim();
    bool IsReached() const;
    bool IsClaimed() const;

    static void Reflect(engine::TypeBuilder<Bg_TotalPay_UnclaimedSAComponent>&) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayBox(const char* name, bool loop, const char* then);
};

}  // namespace game
