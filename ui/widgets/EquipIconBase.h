#pragma once

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/EquipIconPainter.h"

#include <memory>
#include <string>

namespace game {

// The template children and the drawing that the equipment icons share (the pooled icon, the forge icon and
// the forge list's slot).
class EquipIconBase : public engine::Behaviour {
public:
    engine::Ref<engine::Image> mBackIcon;
    engine::Ref<engine::Image> mSkillBg;
    engine::Ref<engine::Image> mSkillIcon;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Image> mTypeBackIcon;
    engine::Ref<engine::Image> mTypeIcon;
    engine::Ref<engine::Text> mLvTxt;
    engine::Ref<engine::SkeletonGraphic> mEdgeEffect;
    std::shared_ptr<IBaseEquipmentData> mData;
    std::string lvStr;

    const std::shared_ptr<IBaseEquipmentData>& GetEquipData() const { return mData; }

    static void Reflect(engine::TypeBuilder<EquipIconBase>& t);

protected:
    // Level, sprites, edge effect and skill artwork of mData; the icon step runs when `iconGate` exists.
    void PaintEquipment(engine::Image* iconGate);
    void ForgetPaint() { painter_.Invalidate(); }

private:
    EquipIconPainter painter_;
};

}  // namespace game
