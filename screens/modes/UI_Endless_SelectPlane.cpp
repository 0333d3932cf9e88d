/*
 * Shows the planes a player can switch to after a death and returns one pick. Init builds a row
 * per plane, usable ones first, and a press on a row only stores it through Select. The confirm
 * button passes the stored plane's index to the callback, and both buttons end in Remove, which
 * closes the window once.
 */
#include "screens/modes/UI_Endless_SelectPlane.h"

#include "controller/GameManager.h"
#include "framework/Format.h"
#include "model/GameRunningData.h"
#include "model/items/PlayerPlaneData.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/modes/Btn_PlaneItem_EndlessSAComponent.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>

namespace game {

void UI_Endless_SelectPlane::Init() {
    GameManager* gm = GameManager::GetInstance();
    if (!gm) return;
    // Sorts by level, highest first, with a missing plane counted as level 0. The stable sort
    // keeps planes of equal level in the order the manager gave: levels 3, 5, 5 become 5, 5, 3.
    const auto byLevel = [](const std::shared_ptr<PlayerPlaneData>& a, const std::shared_ptr<PlayerPlaneData>& b) {
        return (a ? a->mLv_() : 0) > (b ? b->mLv_() : 0);
    };
    auto usable = gm->GetEndlessRebirthablePlaneDataList();
    auto dead = gm->GetEndlessRebirthedPlaneDataList();
    std::stable_sort(usable.begin(), usable.end(), byLevel);
    std::stable_sort(dead.begin(), dead.end(), byLevel);
    if (Btn_PlaneItem_Endless) {
        engine::GameObject* prototype = Btn_PlaneItem_Endless->gameObject();
        // The prototype itself stays hidden, so each clone has to be switched on below.
        prototype->SetActive(false);
        engine::Transform* parent = prototype->transform()->parent();
        const auto addRows = [&](const std::vector<std::shared_ptr<PlayerPlaneData>>& planes, bool canUse) {
            for (const auto& plane : planes) {
                if (!plane) continue;
                engine::GameObject* clone = engine::Object::Instantiate(prototype, parent);
                if (!clone) continue;
                clone->transform()->SetLocalScale({1, 1, 1});
                clone->SetActive(true);
                auto* row = clone->GetComponent<Btn_PlaneItem_EndlessSAComponent>();
                if (!row) continue;
                row->InitWith(plane, canUse, [this](Btn_PlaneItem_EndlessSAComponent* item) { Select(item); });
                rows_.push_back(row);
            }
        };
        addRows(usable, true);
        // These rows carry canUse = false, which OnSelectClicked checks before it reports a pick.
        addRows(dead, false);
    }
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { OnCloseClicked(); });
    if (Btn_Select) Btn_Select->onClick().AddListener([this] { OnSelectClicked(); });
    if (Text_Remaining)
        Text_Remaining->SetText(
            Format(WidgetSupport::LabelFormat(Text_Remaining.get()), gm->EndlessChangePlaneRemainingTime));
}

void UI_Endless_SelectPlane::OnSelectClicked() {
    Btn_PlaneItem_EndlessSAComponent* item = mCurSelectItem_;
    // A second press while the window goes would revive twice.
    if (removed_ || !item || !item->IsCanUse || !item->PlaneData) return;
    // The callback runs before the removal, while the row and its plane data are still there to be
    // read.
    if (mSelectCallback_) mSelectCallback_(item->PlaneData->mDataIndex_);
    Remove();
}

void UI_Endless_SelectPlane::OnCloseClicked() {
    Remove();
}

void UI_Endless_SelectPlane::Remove() {
    if (removed_) return;
    // Set before Close, so pressing the other button afterwards does not close the window a second
    // time.
    removed_ = true;
    Close(true);
}

ENGINE_REGISTER_TYPE(UI_Endless_SelectPlane);

}  // namespace game
