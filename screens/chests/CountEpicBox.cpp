/*
 * Runs the limited-time epic box inside a chest page it is attached to. CheckLuckyEpic compares
 * the record's time window with the server clock and shows or hides the section; the first time it
 * is open, InitEipcBoxUI builds the milestone icons and handlers. From then on refresh events
 * drive it: choosing a milestone fills the award panel, and choosing an award sets what the claim
 * button opens. DoUpdateLuckyEpicBoxLogic watches for the window to open and StepEndTime for it to
 * close.
 */
#include "screens/chests/CountEpicBox.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseEquipmentData.h"
#include "model/links/OpenWindow.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestBlockSAComponent.h"
#include "screens/chests/ChestOpening.h"
#include "screens/chests/EpicBoxProgress.h"
#include "screens/chests/Icon_OpenCountChestSAComponent.h"
#include "screens/chests/ItemEpicEquipSAComponent.h"
#include "screens/chests/UI_MainShop_ChestEquip_Claim.h"
#include "screens/chests/UI_MainShop_Epicbox_Rule.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/WidgetSupport.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace game {

namespace {

constexpr float kPanelOpen = 0.1f;
constexpr float kScroll = 0.2f;
constexpr int kArrows = 4;

// The whole text must be a number that fits an int: "2" gives 2, while "", "2a" and " 2" give no
// value.
std::optional<int> ParseIndex(const std::string& s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The start belongs to the window and the end does not, so at exactly endtime the box is already
// closed. Times are in milliseconds.
bool InWindow(const LuckyEpicBox& record, std::uint64_t nowMs) {
    return record.starttime() <= nowMs && nowMs < record.endtime();
}

float Height(const engine::GameObject& go) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go.transform());
    return rect ? rect->sizeDelta().y : 0.0f;
}

}  // namespace

// Keeps the order of mShopEpicAwardData, so a milestone's index means the same thing to
// EpicBoxProgress.
std::vector<int> CountEpicBox::Goals() const {
    std::vector<int> goals;
    for (const auto& m : mShopEpicAwardData) goals.push_back(m.mCount_);
    return goals;
}

void CountEpicBox::Attach(ChestBlockSAComponent& view, engine::GameObject& group) {
    // The event is subscribed to only when no view was held before, so a repeated Attach does not
    // make CheckLuckyEpic run twice per event.
    const bool first = !view_;
    view_ = &view;
    group_ = &group;
    UI_Manager* ui = UI_Manager::GetInstance();
    if (!first || !ui) return;
    ui->RegisterRefreshEvent(
        view.gameObject(), [this](const std::string&) { CheckLuckyEpic(); }, RefreshGroups::kCheckLuckyEpicBoxData);
}

void CountEpicBox::CheckLuckyEpic() {
    ChestBlockSAComponent* v = view_.get();
    GameRunningData* model = LiveRunningData();
    if (!v || !model) return;
    UpdateLuckyEpicBoxTag = false;
    const LuckyEpicBox* record = model->mLuckyEpicBoxData.get();
    const bool on = record && InWindow(*record, ServerClock::GetTimeStamp(true));
    // A record outside its window stays under watch by DoUpdateLuckyEpicBoxLogic. Without a record
    // there is nothing to wait for and the tag stays off.
    if (record && !on) UpdateLuckyEpicBoxTag = true;
    UI_WindowBase::SetShown(v->Obj_EpicBox, on);
    UI_WindowBase::SetShown(v->Text_EpicTitle, on);
    UI_WindowBase::SetShown(v->Text_ChestTitle, !on);
    if (on) {
        InitEipcBoxUI();
        // This arms StepEndTime, which treats 0 as nothing to count down.
        mLuckyEpicEndTime = record->endtime();
    }
    HideAwards();
    // The section and the titles have just been switched, so the layout is rebuilt at once instead
    // of keeping the old arrangement for now.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(v->transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void CountEpicBox::DoUpdateLuckyEpicBoxLogic() {
    if (!UpdateLuckyEpicBoxTag) return;
    GameRunningData* model = LiveRunningData();
    const LuckyEpicBox* record = model ? model->mLuckyEpicBoxData.get() : nullptr;
    if (!record) {
        UpdateLuckyEpicBoxTag = false;
        return;
    }
    // CheckLuckyEpic clears the tag when the window is open, which ends this watch.
    if (InWindow(*record, ServerClock::GetTimeStamp(true))) CheckLuckyEpic();
}

void CountEpicBox::StepEndTime() {
    ChestBlockSAComponent* v = view_.get();
    if (!v || !v->Obj_EpicBox || !v->Obj_EpicBox->activeSelf() || mLuckyEpicEndTime == 0) return;
    // This clock reading is in seconds and the end time in milliseconds, hence the factor. With an
    // end at 5000500, second 5000 still counts down and second 5001 ends it.
    if (ServerClock::GetTimeStamp(false) * 1000 < mLuckyEpicEndTime) {
        std::string left;
        ServerClock::GetRemainingTimeStr(mLuckyEpicEndTime, left);
        WidgetSupport::SetText(v->Text_EpicBoxTime.get(), left);
        return;
    }
    // Cleared first so the end is handled once. If the record by now holds a window that is open,
    // CheckLuckyEpic sets a new end time.
    mLuckyEpicEndTime = 0;
    CheckLuckyEpic();
}

void CountEpicBox::InitEipcBoxUI() {
    ChestBlockSAComponent* v = view_.get();
    GameRunningData* model = LiveRunningData();
    if (InitEipcBoxUITag || !v || !model) return;
    mShopEpicAwardData = model->GetShopEpicAwardList();
    if (mShopEpicAwardData.empty()) {
        engine::Log::Error("CountEpicBox: the epic box has no milestones (table 84)");
        return;
    }
    // Set only after the milestones were found, so an empty list lets a later check try again.
    // Once set, it keeps the listeners and icons from being added twice.
    InitEipcBoxUITag = true;
    if (v->Btn_EpicAwardsClose) v->Btn_EpicAwardsClose->onClick().AddListener([this] { HideAwards(); });
    if (v->Btn_SelectEquip_Claim)
        v->Btn_SelectEquip_Claim->onClick().AddListener([this] {
            if (!curEpicEquipData) return;
            auto data = curEpicEquipData;
            const int index = curEpicBoxIndex;
            OpenWindow<UI_MainShop_ChestEquip_Claim>(
                UI_MainShop_ChestEquip_Claim::kName, WidgetSupport::kPopUp,
                [&](UI_MainShop_ChestEquip_Claim& w) { w.InitWithData(data, index); });
        });
    if (v->Btn_EpicBoxInfo)
        v->Btn_EpicBoxInfo->onClick().AddListener(
            [] { OpenWindow(UI_MainShop_Epicbox_Rule::kName, WidgetSupport::kPopUp); });
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        engine::GameObject* owner = v->gameObject();
        ui->RegisterRefreshEvent(
            owner,
            [this](const std::string& a) {
                const auto index = ParseIndex(a);
                if (index && *index >= 0 && *index < static_cast<int>(mShopEpicAwardData.size()))
                    ShowEipcBoxAwards(*index);
            },
            RefreshGroups::kShowCountEipcBoxAwards);
        ui->RegisterRefreshEvent(
            owner,
            [this](const std::string&) {
                RefreshEipcBox(false);
                HideAwards();
            },
            RefreshGroups::kRefreshCountEipcBoxState);
        // Text that is no number selects the first award here, whereas the milestone handler above
        // ignores it.
        ui->RegisterRefreshEvent(
            owner, [this](const std::string& a) { SelectEipcAwardEquip(ParseIndex(a).value_or(0)); },
            RefreshGroups::kCountEipcBoxSelectAwardEquip);
    }
    Icon_OpenCountChestSAComponent* icon = v->Icon_OpenCountChest.get();
    if (icon) {
        // The icon in the scene serves only as a template and stays hidden. Its copies are placed
        // directly behind it in milestone order: with the template at sibling 3 they take 4, 5, 6
        // and so on.
        UI_WindowBase::SetShown(icon, false);
        engine::Transform* parent = icon->transform()->parent();
        int at = icon->transform()->GetSiblingIndex();
        // Every icon gets the last milestone's count as the cycle length; for counts 10, 30 and 60
        // that is 60. The list is known not to be empty here.
        const int cycle = mShopEpicAwardData.back().mCount_;
        for (const auto& milestone : mShopEpicAwardData) {
            engine::GameObject* made = engine::Object::Instantiate(icon->gameObject(), parent);
            auto* copy = made ? made->GetComponent<Icon_OpenCountChestSAComponent>() : nullptr;
            if (!copy) continue;
            made->transform()->SetSiblingIndex(++at);
            made->SetActive(true);
            copy->InitWithData(milestone, cycle);
            mEpicAwardItemList.emplace_back(copy);
        }
    }
    // The format has to be taken before RefreshEipcBox writes the first number into the same
    // label.
    EipcBoxOpenCountStr = WidgetSupport::LabelFormat(v->Text_EpicBoxOpenCount.get());
    RefreshEipcBox(true);
}

void CountEpicBox::RefreshEipcBox(bool init) {
    ChestBlockSAComponent* v = view_.get();
    GameManager* gm = LiveGameManager();
    if (!v || !gm) return;
    WidgetSupport::SetText(v->Text_EpicBoxOpenCount.get(),
                           ScreenControls::FormatOne(EipcBoxOpenCountStr, gm->mLuckyEpicBoxOpenCount_));
    if (v->Slider_EpicBox) v->Slider_EpicBox->SetValue(EpicBoxProgress::Of(*gm, Goals()).Slider());
    // At first build the icons have just been filled by InitWithData, so only the count and the
    // slider need setting.
    if (init) return;
    for (const auto& icon : mEpicAwardItemList)
        if (icon) icon->RefreshState();
}

void CountEpicBox::HideAwards() {
    if (ChestBlockSAComponent* v = view_.get()) UI_WindowBase::SetShown(v->Panel_EpicAwards, false);
}

void CountEpicBox::ShowEipcBoxAwards(int index) {
    ChestBlockSAComponent* v = view_.get();
    GameManager* gm = LiveGameManager();
    if (!v || !gm || index < 0 || index >= static_cast<int>(mShopEpicAwardData.size())) return;
    curEpicBoxIndex = index;
    // Shown first, so that the award widgets are bound before they are drawn.
    UI_WindowBase::SetShown(v->Panel_EpicAwards, true);
    const auto& equipment = mShopEpicAwardData[static_cast<std::size_t>(index)].mEquipList_;
    ItemEpicEquipSAComponent* templ = v->ItemEpicEquip.get();
    for (std::size_t j = 0; j < equipment.size(); ++j) {
        // Award widgets are reused and the list only grows: entry 0 is the template itself, later
        // ones are clones of it. After a milestone with three awards, one with five adds two
        // clones.
        if (j >= mEpicEquipItemList.size()) {
            ItemEpicEquipSAComponent* widget = templ;
            if (j > 0 && templ) {
                engine::GameObject* made =
                    engine::Object::Instantiate(templ->gameObject(), templ->transform()->parent());
                widget = made ? made->GetComponent<ItemEpicEquipSAComponent>() : nullptr;
            }
            if (!widget) break;
            mEpicEquipItemList.emplace_back(widget);
        }
        if (ItemEpicEquipSAComponent* widget = mEpicEquipItemList[j].get()) {
            UI_WindowBase::SetShown(widget, true);
            widget->InitWithData(equipment[j], static_cast<int>(j));
        }
    }
    // Widgets left over from a longer list are hidden, not destroyed. Going from five awards to
    // two hides entries 2 to 4.
    for (std::size_t j = equipment.size(); j < mEpicEquipItemList.size(); ++j)
        if (mEpicEquipItemList[j]) UI_WindowBase::SetShown(mEpicEquipItemList[j], false);
    const EpicBoxProgress progress = EpicBoxProgress::Of(*gm, Goals());
    const bool claimed = progress.Claimed(index);
    const bool reached = progress.Reached(index);
    // Exactly one of the three shows, and a claimed milestone counts as claimed whether or not it
    // also tests as reached.
    UI_WindowBase::SetShown(v->Text_SelectEquip_Claimed, claimed);
    UI_WindowBase::SetShown(v->Btn_SelectEquip_Claim, !claimed && reached);
    UI_WindowBase::SetShown(v->Btn_SelectEquip_Unfinished, !claimed && !reached);
    // Selects the new milestone's first award, so the claim button does not keep one from the
    // milestone shown before. It needs the widgets filled above.
    SelectEipcAwardEquip(0);
    const engine::Ref<engine::Image>* arrows[kArrows] = {&v->Img_EpicArrow1, &v->Img_EpicArrow2, &v->Img_EpicArrow3,
                                                         &v->Img_EpicArrow4};
    // The arrow under the chosen milestone is lit; from index 4 on there is none, and all four are
    // hidden.
    for (int a = 0; a < kArrows; ++a) UI_WindowBase::SetShown(*arrows[a], a == index);
    if (engine::Image* panel = v->Panel_EpicAwards.get()) {
        panel->transform()->SetLocalScale({1, 0, 0});
        // The frame stays hidden while the panel grows, because the awards move with its scale. It
        // is placed on the first award once the panel has its full size.
        UI_WindowBase::SetShown(v->Img_EpicSelectFrame, false);
        engine::Ref<ChestBlockSAComponent> view(v);
        engine::TransformTweens::Scale(panel->transform(), engine::Vector3(1, 1, 1), kPanelOpen)
            .SetEase(engine::Ease::OutBack)
            .SetLink(panel->gameObject())
            .OnComplete([this, view] {
                // The callback runs after the tween, so it first tests that the view and the first
                // award widget still exist.
                if (!view || mEpicEquipItemList.empty() || !mEpicEquipItemList.front()) return;
                UI_WindowBase::SetShown(view->Img_EpicSelectFrame, true);
                if (view->Img_EpicSelectFrame)
                    view->Img_EpicSelectFrame->transform()->SetPosition(
                        mEpicEquipItemList.front()->transform()->position());
            });
    }
    CheckToScrollEpicAwardsSuitable();
}

void CountEpicBox::SelectEipcAwardEquip(int index) {
    ChestBlockSAComponent* v = view_.get();
    if (!v || curEpicBoxIndex < 0 || curEpicBoxIndex >= static_cast<int>(mShopEpicAwardData.size())) return;
    const auto& equipment = mShopEpicAwardData[static_cast<std::size_t>(curEpicBoxIndex)].mEquipList_;
    // An index outside the milestone's awards leaves the earlier selection, text and frame as they
    // were.
    if (index < 0 || index >= static_cast<int>(equipment.size())) return;
    curEpicEquipData = equipment[static_cast<std::size_t>(index)];
    WidgetSupport::SetText(v->Text_EpicEquipDesc.get(), "<color=#FF70FA>" + curEpicEquipData->mName_() +
                                                            "</color>: " + curEpicEquipData->mDescription_());
    if (v->Img_EpicSelectFrame && static_cast<std::size_t>(index) < mEpicEquipItemList.size() &&
        mEpicEquipItemList[static_cast<std::size_t>(index)])
        v->Img_EpicSelectFrame->transform()->SetPosition(
            mEpicEquipItemList[static_cast<std::size_t>(index)]->transform()->position());
    // Every visible award is told the chosen index, so the one selected before can drop its mark.
    // Hidden spare widgets are passed over.
    for (const auto& widget : mEpicEquipItemList)
        if (widget && widget->gameObject()->activeSelf()) widget->RefreshState(index);
}

// Scrolls the list that holds the group far enough down to bring the award panel into view.
void CountEpicBox::CheckToScrollEpicAwardsSuitable() {
    engine::GameObject* group = group_.get();
    auto* content = group ? dynamic_cast<engine::RectTransform*>(group->transform()->parent()) : nullptr;
    if (!content) return;
    float sum = 0;
    // Only active sections among the first four children add height. With 300, a hidden 200 and
    // 500, the sum is 800.
    for (int i = 0; i < std::min(4, content->childCount()); ++i) {
        const engine::GameObject* section = content->GetChild(i)->gameObject();
        if (section->activeSelf()) sum += Height(*section);
    }
    // The second bound is the content's height less one screen, which keeps the scroll from
    // running past the bottom.
    const float target = std::min(sum + kScrollAllowance, content->sizeDelta().y - kScreenHeight);
    // The list moves only forward. If it already stands at or beyond the target, or the content is
    // too short to scroll, nothing happens.
    if (target <= content->anchoredPosition().y) return;
    engine::Ref<engine::RectTransform> ref(content);
    // The content can be destroyed while the tween runs, so both callbacks test the reference on
    // every step. Only y changes; x is read back and kept.
    engine::Tweens::To([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                       [ref](float y) {
                           if (ref) ref->SetAnchoredPosition(engine::Vector2(ref->anchoredPosition().x, y));
                       },
                       target, kScroll);
}

}  // namespace game
