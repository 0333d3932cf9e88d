#pragma once

#include "platform/anim/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/links/IBaseItemData.h"

#include <memory>
#include <string>

namespace game {

// The look every equipment icon shares (pooled icons, bag and forge slots): level text, quality frame, type
// background, type icon at native size, the edge effect of the top quality, and the skill-equipment artwork.
// Sprites arrive later; one that belongs to an earlier drawing of the same icon is dropped.
class EquipIconPainter {
public:
    struct Parts {
        engine::Image* frame = nullptr;
        engine::Image* typeBack = nullptr;
        engine::Image* typeIcon = nullptr;
        engine::Image* skillBg = nullptr;
        engine::Image* skillIcon = nullptr;
        engine::Image* icon = nullptr;
        engine::SkeletonGraphic* edgeEffect = nullptr;
        engine::Text* level = nullptr;
        // The image whose presence in the template lets the icon step run.
        engine::Image* iconGate = nullptr;
    };

    // Starts a new drawing; callbacks of the previous one go stale.
    void Paint(const Parts& parts, const std::shared_ptr<IBaseEquipmentData>& data, const std::string& lvStr);
    // Forgets pending sprites (the icon went back to its pool or shows something else).
    void Invalidate() { token_ = std::make_shared<int>(*token_ + 1); }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace game
