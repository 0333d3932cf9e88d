/*
 * Builds rows of reward cells by copying a template cell under its own parent, and describes the
 * same rewards as text. Fill and FillCopies both hide the plus template first, then draw each cell
 * through GiftItemCell. Fill only adds objects, while FillCopies clears the parent first and so
 * can run again on the same strip. The text helpers skip null items, but the fill loops still make
 * a cell for them.
 */
#include "screens/offers/GiftStrip.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemData.h"
#include "model/items/PlaneItemData.h"
#include "model/records/ChargePointInfo.h"
#include "online/BackEnd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/UiHolderBinding.h"
#include "screens/ScreenControls.h"
#include "screens/offers/GiftItemCell.h"
#include "screens/offers/GiftRewardList.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

std::string GiftStrip::Describe(const GiftRewardList& rewards) {
    std::string text;
    for (const auto& item : rewards) {
        if (!item) continue;
        if (!text.empty()) text += ", ";
        text += fmt::format("{} x{}", item->mName_(), item->mCount_());
    }
    return text;
}

std::string GiftStrip::Fill(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                            const GiftRewardList& rewards, Mode mode, bool countAboveOneOnly, int stageIndex) {
    UI_WindowBase::SetShown(plusTemplate, false);
    // The text does not depend on the cells, so it is returned even when there is no template to
    // draw with.
    if (!cellTemplate) return Describe(rewards);
    engine::Transform* parent = cellTemplate->transform()->parent();
    const auto draw = [&](engine::GameObject& cell, const std::shared_ptr<BaseItemData>& item) {
        GiftItemCell* c = GiftItemCell::On(cell);
        c->mStageIndex = stageIndex;
        c->InitWithItemData(item,
                            countAboveOneOnly ? GiftItemCell::CountRule::AboveOne : GiftItemCell::CountRule::Always);
    };
    // This mode never shows a plus sign: the template was hidden above and is not copied here.
    if (mode == Mode::Copies) {
        cellTemplate->SetActive(false);
        for (const auto& item : rewards) {
            engine::GameObject* copy = engine::Object::Instantiate(cellTemplate, parent);
            copy->SetActive(true);
            draw(*copy, item);
        }
        return Describe(rewards);
    }
    // The plus template itself serves as the first sign and only later signs are copies. Three
    // rewards A, B and C give template A, plus template, copy B, plus copy, copy C.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i == 0) {
            draw(*cellTemplate, rewards[i]);
            continue;
        }
        if (i == 1)
            UI_WindowBase::SetShown(plusTemplate, true);
        else if (plusTemplate) {
            // The sign is made before its cell, because the order of creation is what puts it
            // between two cells.
            engine::Object::Instantiate(plusTemplate, parent)->SetActive(true);
        }
        engine::GameObject* copy = engine::Object::Instantiate(cellTemplate, parent);
        copy->SetActive(true);
        draw(*copy, rewards[i]);
    }
    return Describe(rewards);
}

std::string GiftStrip::DescribeCounted(const GiftRewardList& rewards, const char* separator) {
    std::string text;
    for (const auto& item : rewards) {
        if (!item) continue;
        if (!text.empty()) text += separator;
        text += item->mName_();
        // A count of 1 or less is left out: counts 1 and 3 with separator "/" give "A/B x3".
        if (item->mCount_() > 1) text += fmt::format(" x{}", item->mCount_());
    }
    return text;
}

std::vector<GiftItemCell*> GiftStrip::FillCopies(engine::GameObject* cellTemplate, engine::GameObject* plusTemplate,
                                                 const GiftRewardList& rewards, GiftItemCell::CountRule rule,
                                                 bool planeGiftPicture) {
    std::vector<GiftItemCell*> cells;
    UI_WindowBase::SetShown(plusTemplate, false);
    if (!cellTemplate) return cells;
    cellTemplate->SetActive(false);
    engine::Transform* parent = cellTemplate->transform()->parent();
    // Counts down because DestroyImmediate shortens the child list at once; going upwards would
    // skip the child that moves into the freed place. Everything except the two templates is
    // destroyed, so nothing else can be kept under this parent.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child != cellTemplate && child != plusTemplate) engine::Object::DestroyImmediate(child);
    }
    engine::GameObject* lastPlus = nullptr;
    for (const auto& item : rewards) {
        engine::GameObject* cell = engine::Object::Instantiate(cellTemplate, parent);
        cell->SetActive(true);
        cell->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        GiftItemCell* c = GiftItemCell::On(*cell);
        c->InitWithItemData(item, rule, planeGiftPicture);
        // One entry is added per reward, so cells[i] always belongs to rewards[i].
        cells.push_back(c);
        if (plusTemplate) {
            lastPlus = engine::Object::Instantiate(plusTemplate, parent);
            lastPlus->SetActive(true);
            lastPlus->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        }
    }
    // A sign follows every cell, including the last, where it would join nothing. lastPlus is
    // still null when there were no rewards or no plus template.
    UI_WindowBase::SetShown(lastPlus, false);
    return cells;
}

}  // namespace game
