#pragma once

#include "ui_holders/Chest_ItemSAComponent_Generated.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/RefreshGroups.h"

#include <string>

namespace game {

// A closed box of the lucky-chest board: paid by diamonds when its diamond badge shows, else by the ad-or-ticket
// chooser when its video badge shows; once paid it fires RefreshGroups::kLuckyChest_ReqReward with its position.
class Chest_ItemSAComponent : public Chest_ItemSAComponent_Generated {
public:
    static constexpr const char* kIdle = "box9";

    int mUiIndex = 0;
    int mGemCost = 0;

    // A cost above 0 shows the diamond badge with it, 0 the video badge.
    void SetCost(int cost);
    void ShowBadges(bool gem, bool video);
    void SetOpenEnabled(bool on);
    // The clip once, then the idle loop.
    void Play(const char* clip);
    // The clip the box shows now; empty before any.
    std::string Animation() const;
    void Pay();

    static void Reflect(engine::TypeBuilder<Chest_ItemSAComponent>&) {}

protected:
    void Awake() override;
};

}  // namespace game
