#pragma once

#include "platform/ui/Button.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"

#include <cstdint>

class KAC;

namespace game {

// A noon or night panel of the timed login supply: its claim window, its rewards, one claim inside the window.
class TimingLogin_SupplySAComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text_Time;
    engine::Ref<engine::Button> Btn_Claim;
    engine::Ref<engine::GameObject> Btn_Unclaimed;
    engine::Ref<engine::GameObject> Claimed;
    engine::Ref<engine::GameObject> mRewardBase;

    GiftRewardList mRewards;
    int mType = 0;

    void BindUIComponents();
    void Init(const KAC& kac, int type);
    void Claim();
    // Both ends of the window count.
    static bool Within(std::int64_t t, std::uint64_t start, std::uint64_t end);

    static void Reflect(engine::TypeBuilder<TimingLogin_SupplySAComponent>&) {}

private:
    bool bound_ = false;
};

}  // namespace game
