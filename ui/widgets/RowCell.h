/*
 * Declares the bag cell: public widget references bound through Reflect, the record on show, and
 * the private state that keeps painting and icon loading in step with that record.
 */
#pragma once

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/links/IBaseItemData.h"
#include "ui/widgets/EquipIconPainter.h"

#include <memory>
#include <string>

namespace game {

// One slot of a bag row: an equipment face with the new and can-equip hints, or a material face with its count.
class RowCell : public engine::Behaviour {
public:
    // Data type index of a padding record; SetData answers it by hiding both faces.
    static constexpr int kFillerTable = -100;

    engine::Ref<engine::Button> EquipItem;
    engine::Ref<engine::Image> BgSkill;
    engine::Ref<engine::Image> IconSkill;
    engine::Ref<engine::Image> IconEquip;
    engine::Ref<engine::Image> BgEquipType;
    engine::Ref<engine::Image> IconEquipType;
    engine::Ref<engine::Text> TextEquipLv;
    engine::Ref<engine::GameObject> MarkNew;
    engine::Ref<engine::GameObject> MarkEquip;
    engine::Ref<engine::SkeletonGraphic> mEdgeEffect;
    engine::Ref<engine::Button> MaterialItem;
    engine::Ref<engine::Image> IconMaterial;
    engine::Ref<engine::Text> TextMaterialNum;
    // The last item or equipment record accepted by SetData, read by both click handlers. Null
    // until the first one arrives.
    std::shared_ptr<IBaseItemData> mData;
    // Level format, read from TextEquipLv in Awake.
    std::string lvStr;

    void SetData(const std::shared_ptr<IBaseItemData>& data);
    void Hide();
    void SetTutorTransform();

    static void Reflect(engine::TypeBuilder<RowCell>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowHints(IBaseEquipmentData& equipment);
    void OnEquipClick();
    void OnMaterialClick();

    EquipIconPainter painter_;
    // Number of the latest material icon request. It is shared, so a callback that holds it can
    // still read it after the cell is gone.
    std::shared_ptr<int> materialToken_ = std::make_shared<int>(0);
};

}  // namespace game
