// The main menu's fly-to-storage effect.
#include "controller/GameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/links/BaseItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/menu/UI_MainMenu.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"

#include <random>

namespace game {

namespace {

constexpr int kEquipTab = 1;
constexpr float kFlySeconds = 0.8f;

}  // namespace

// Each icon that can be shown gets its own sequence, and they start in the same call, so several
// fly at once. Crediting is finished when the method returns, while the icons are still in the
// air.
void UI_MainMenu::ShowItemFlyToStorageEffect(const std::vector<std::shared_ptr<BaseItemData>>& items,
                                             bool isAddStorage) {
    GameManager* gm = GameManager::GetInstance();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    engine::Ref<engine::Transform> tab(
        mIconObjList.size() > kEquipTab && mIconObjList[kEquipTab] ? mIconObjList[kEquipTab]->transform() : nullptr);
    // The tab's resting place is taken before this call's icons fly. Read on arrival, it could be
    // the offset of a shake still running from an earlier icon.
    const engine::Vector3 origin = tab ? tab->localPosition() : engine::Vector3{};
    for (const auto& item : items) {
        if (!item) continue;
        // The credit comes first: an icon that cannot be shown never costs the player the item.
        if (isAddStorage && model) model->AddBaseItemToStorage(item, true, "");
        engine::Component* icon = GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item));
        if (auto* equip = dynamic_cast<ItemEquip*>(icon)) {
            equip->SetBackgroundVisible(false);
            equip->SetClickEnable(false);
        } else if (auto* plain = dynamic_cast<ItemNormal*>(icon)) {
            plain->SetBackgroundVisible(false);
            plain->SetClickEnable(false);
            plain->SetCountShow(false);
        }
        if (!icon || !StartPos) continue;
        if (auto* canvas = StartPos->GetComponent<engine::Canvas>()) {
            canvas->SetSortingLayerName("UI_TopMost");
            canvas->SetSortingOrder(100);
        }
        engine::Transform* t = icon->transform();
        t->SetParent(StartPos->transform(), false);
        // The icon grows from scale 0 about its pivot, so a centred pivot makes it open out
        // evenly.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetPivot({0.5f, 0.5f});
        std::uniform_int_distribution<int> spread(0, 139);
        std::uniform_real_distribution<float> duration(0.3f, 0.7f);
        // The draws run from 0 to 139 and 70 is taken off below, giving offsets from -70 to 69: a
        // = 100 and b = 20 scatter the icon to (30, -50).
        const int a = spread(flyScatter_);
        const int b = spread(flyScatter_);
        const float d = duration(flyScatter_);
        t->SetLocalPosition({0, 0, 99});
        t->SetLocalScale({0, 0, 0});
        // Without the marker, the goal is the icon's own world position just set above, so it
        // drifts out and comes back to its start.
        const engine::Vector3 goal = FlyPos_Tab_Equip ? FlyPos_Tab_Equip->transform()->position() : t->position();
        engine::Ref<engine::Component> held(icon);
        // Growth and scatter share the first d seconds because the local move is inserted at time
        // 0; the flight is appended after both. With d = 0.5 the icon arrives at 1.3 s.
        engine::Tweens::Sequence()
            .Append(engine::TransformTweens::Scale(t, 1.0f, d).SetEase(engine::Ease::OutSine))
            .Insert(0, engine::TransformTweens::LocalMove(
                           t, {static_cast<float>(a - 70), static_cast<float>(b - 70), 0}, d))
            .Append(engine::TransformTweens::Move(t, goal, kFlySeconds).SetEase(engine::Ease::InOutSine))
            .AppendCallback([held, tab, origin] {
                if (auto* e = dynamic_cast<ItemEquip*>(held.get())) e->PoolStore();
                if (auto* n = dynamic_cast<ItemNormal*>(held.get())) n->PoolStore();
                if (!tab) return;
                engine::TransformTweens::ShakePosition(tab.get(), 0.3f, 5.0f, 10, 90, false, true)
                    .OnComplete([tab, origin] {
                        // Shakes can overlap when icons land close together, so the tab is put
                        // back on its resting place explicitly.
                        if (tab) tab->SetLocalPosition(origin);
                    })
                    .SetLink(tab.get());
            })
            .SetLink(t);
    }
}

}  // namespace game
