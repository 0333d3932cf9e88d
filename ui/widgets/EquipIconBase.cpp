/*
 * Hands the icon's children, equipment and level format to the shared painter, and registers the
 * children by name.
 */
#include "ui/widgets/EquipIconBase.h"

namespace game {

void EquipIconBase::PaintEquipment(engine::Image* iconGate) {
    // The values fill Parts in its declared order; the first six are all images, so swapping two
    // would compile and draw into the wrong one.
    painter_.Paint({mBackIcon.get(), mTypeBackIcon.get(), mTypeIcon.get(), mSkillBg.get(), mSkillIcon.get(),
                    mIcon.get(), mEdgeEffect.get(), mLvTxt.get(), iconGate},
                   mData, lvStr);
}

void EquipIconBase::Reflect(engine::TypeBuilder<EquipIconBase>& t) {
    t.Field("mBackIcon", &EquipIconBase::mBackIcon);
    t.Field("mSkillBg", &EquipIconBase::mSkillBg);
    t.Field("mSkillIcon", &EquipIconBase::mSkillIcon);
    t.Field("mIcon", &EquipIconBase::mIcon);
    t.Field("mTypeBackIcon", &EquipIconBase::mTypeBackIcon);
    t.Field("mTypeIcon", &EquipIconBase::mTypeIcon);
    t.Field("mLvTxt", &EquipIconBase::mLvTxt);
    t.Field("mEdgeEffect", &EquipIconBase::mEdgeEffect);
}

ENGINE_REGISTER_TYPE(EquipIconBase);

}  // namespace game
