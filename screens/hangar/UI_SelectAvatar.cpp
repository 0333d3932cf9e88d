/*
 * Builds a grid of avatar cells from the live model and holds the player's choice in this window
 * until it closes. Start clones one cell per non-null record, and an Avatar_Change event moves the
 * choice through OnAvatarChange, which repaints the cells. The close button, the panel and the
 * back key lead to ApplyAndClose, which writes a changed choice into the model, announces it and
 * plays the window out.
 */
#include "screens/hangar/UI_SelectAvatar.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/records/AvatarData.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/RectTransform.h"
#include "screens/hangar/AvatarItemSAComponent.h"
#include "screens/hangar/HangarStage.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_Window.h"

namespace game {

void UI_SelectAvatar::Start() {
    UI_SelectAvatar_Generated::Start();
    if (Btn_Close) Btn_Close->onClick().AddListener([this] { ApplyAndClose(); });
    if (Panel) Panel->OnClick = [this](engine::PointerEventData&) { ApplyAndClose(); };
    RegisterBackKey([this] { ApplyAndClose(); });
    if (UI_Manager::IsInstantiated())
        UI_Manager::GetInstance()->RegisterRefreshEvent(
            gameObject(), [this](const std::string& p) { OnAvatarChange(p); }, RefreshGroups::kAvatar_Change);
    GameRunningData* model = LiveRunningData();
    // The ways to close are wired above this check, so the window can still be left when it has no
    // cells to offer.
    if (!model || !AvatarItem) return;
    mCurSelectedIndex = model->mAvatarIndex_;
    engine::GameObject* prototype = AvatarItem->gameObject();
    prototype->SetActive(false);
    engine::Transform* parent = prototype->transform()->parent();
    for (const auto& [index, record] : model->mAvatarDataDic_) {
        if (!record) continue;
        engine::GameObject* clone = engine::Object::Instantiate(prototype, parent);
        if (!clone) continue;
        clone->SetActive(true);
        // The slot is the number of cells kept so far, not the record's key, so a skipped null
        // record leaves no gap in the grid.
        const int at = static_cast<int>(mAvatarItemList.size());
        if (auto* rt = dynamic_cast<engine::RectTransform*>(clone->transform()))
            rt->SetAnchoredPosition(HangarStage::GridCell(at, kColumns, kCell));
        auto* cell = clone->GetComponent<AvatarItemSAComponent>();
        if (!cell) continue;
        cell->mData = record;
        cell->RefreshState(mCurSelectedIndex);
        mAvatarItemList.emplace_back(cell);
    }
}

void UI_SelectAvatar::OnAvatarChange(const std::string& parameter) {
    int pick = 0;
    // Text that is not a number counts as avatar 0.
    if (!engine::StringFormat::TryParseInt(parameter, pick)) pick = 0;
    // A pick must lie within the cells built: with 8 cells, 0 to 7 pass, while 8 and -1 are
    // refused and the earlier pick stays.
    if (pick < 0 || pick >= static_cast<int>(mAvatarItemList.size())) {
        engine::Log::Warningf("UI_SelectAvatar: avatar {} is not offered", parameter);
        return;
    }
    mCurSelectedIndex = pick;
    for (auto& cell : mAvatarItemList)
        if (cell) cell->RefreshState(pick);
}

void UI_SelectAvatar::ApplyAndClose() {
    // Several inputs can ask to close; the flag lets the first one through, so the choice is
    // applied and the exit started once.
    if (closed_) return;
    closed_ = true;
    GameRunningData* model = LiveRunningData();
    // An unchanged choice sends no event. A changed one is stored first, so listeners that read
    // the model find the new index.
    if (model && mCurSelectedIndex != model->mAvatarIndex_) {
        model->mAvatarIndex_ = mCurSelectedIndex;
        if (UI_Manager::IsInstantiated())
            UI_Manager::GetInstance()->InvokeRefreshEvent("", RefreshGroups::kRefresh_Avatar_Icon);
    }
    if (Btn_Close) Btn_Close->SetInteractable(false);
    if (Panel) Panel->OnClick = nullptr;
    RefuseClicksUntilDestroyed();
    if (auto* window = GetComponent<UI_Window>()) window->RunOutAction();
}

ENGINE_REGISTER_TYPE(UI_SelectAvatar);

}  // namespace game
