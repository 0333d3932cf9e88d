/*
 * Shows the expedition map as five columns of cells and leads from a clicked cell to its start
 * window. Init creates the widgets once; RefreshLevelItems then empties and redraws them from the
 * manager's cell data, at opening and on each refresh event. Pictures and effects arrive through
 * callbacks, so every drawing has a generation number and late results of an older one are thrown
 * away. While mIsOpenFadeEffect is set, cells are drawn at scale zero and Update waits for the
 * base models or a timeout before PlayEntrance brings them in. The grid indices double as the
 * coordinates of the cell data.
 */
#include "screens/modes/UI_Expedition_Main.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/ExpeditionEventData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"
#include "screens/battle/UI_Tips_MySkill.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/ExpeditionShared.h"
#include "screens/modes/Expedition_Level_ItemSAComponent.h"
#include "screens/modes/UI_Expedition_RestTips.h"
#include "screens/modes/UI_Expedition_Reward.h"
#include "screens/modes/UI_Expedition_Rule.h"
#include "screens/modes/UI_Expedition_Start.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

namespace game {

namespace {

using Event = ExpeditionEventType;
// Seconds used by PlayEntrance. The row step staggers the cells of a column, and the delays below
// it follow one another within a single cell's sequence.
constexpr float kCellDelayStep = 0.3f;
constexpr float kCellRiseSeconds = 0.5f;
constexpr float kEffectDelay = 0.1f;
constexpr float kEventModelDelay = 1.0f;
constexpr float kEventModelFade = 0.5f;
constexpr float kFlagDelay = 0.3f;

void Refresh(const std::string& parameter, const std::string& group) {
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->InvokeRefreshEvent(parameter, group);
}

// Pictures and effects hang under the cell's button when there is one, otherwise under the widget
// itself. Drawing and entrance must both use this holder, or the lookups by child name find
// nothing.
engine::Transform* Holder(Expedition_Level_ItemSAComponent& widget) {
    return widget.SrcType ? widget.SrcType->transform() : widget.transform();
}

// Returns null for a missing holder or path, which callers use as the test for whether a cell has
// that part.
engine::GameObject* ChildOf(engine::Transform* holder, const char* path) {
    engine::Transform* t = holder ? holder->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void MoveDown(engine::Component* c, float offset) {
    if (!c) return;
    engine::Transform* t = c->transform();
    engine::Vector3 p = t->localPosition();
    p.y -= offset;
    t->SetLocalPosition(p);
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

}  // namespace

// Only stores the values. Update reads both every frame, and the drawing code reads the flag to
// choose between hidden and visible cells.
void UI_Expedition_Main::SetActivityEndTime(std::uint64_t endTime, bool isShowEffect) {
    mActivityEndTime = endTime;
    mIsOpenFadeEffect = isShowEffect;
}

// Without a manager this gives a default cell instead of null, so callers can read its fields
// directly.
std::shared_ptr<ExpeditionModeData> UI_Expedition_Main::CellData(int col, int row) const {
    GameManager* gm = LiveGameManager();
    return gm ? gm->GetExpeditionDataByPos(col, row) : std::make_shared<ExpeditionModeData>();
}

// Any position outside the grid gives null, and the loops over the grid skip such cells.
Expedition_Level_ItemSAComponent* UI_Expedition_Main::Cell(int col, int row) const {
    if (col < 0 || col >= static_cast<int>(mItemArray.size())) return nullptr;
    const auto& column = mItemArray[static_cast<std::size_t>(col)];
    if (row < 0 || row >= static_cast<int>(column.size())) return nullptr;
    return column[static_cast<std::size_t>(row)].get();
}

void UI_Expedition_Main::Init() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    if (NimboSdk::Instance().HasNotch()) {
        MoveDown(Bg_Black.get(), gm->mNotchAdaptY_);
        MoveDown(Btn_Info.get(), gm->mNotchAdaptY_);
    }
    // Selects the expedition as the current activity before the cell data is created and the cells
    // are drawn below.
    gm->SetCurrentActivityModeType(expedition::kActivityId, true);
    // Paired with the "Show" sent from OnDestroy; without that one the main menu would stay hidden
    // after the map is gone.
    Refresh("Hide", RefreshGroups::kRefreshMainMenuActive);
    UI_WindowBase::SetShown(Expedition_Level_Item.get(), false);
    mActivityTimeText = WidgetSupport::LabelFormat(Text_Time.get());
    gm->CreateExpeditionModeDataArrayByRule();

    // The order must match the columns of kCellArray, because the same index picks the parent
    // list, the number of rows and the column passed to CellData.
    const std::array<engine::Ref<engine::RectTransform>, 5> lists{Expedition_Level_List_L2, Expedition_Level_List_L1,
                                                                  Expedition_Level_List_M, Expedition_Level_List_R1,
                                                                  Expedition_Level_List_R2};
    for (int c = 0; c < static_cast<int>(kCellArray.size()); ++c) {
        for (int r = 0; r < kCellArray[static_cast<std::size_t>(c)]; ++r) {
            if (!Expedition_Level_Item || !lists[static_cast<std::size_t>(c)]) break;
            engine::GameObject* copy = engine::Object::Instantiate(Expedition_Level_Item->gameObject(),
                                                                   lists[static_cast<std::size_t>(c)].get());
            if (!copy) continue;
            copy->SetName(fmt::format("item[{0}-{1}]", c, r));
            copy->SetActive(true);
            auto* widget = copy->GetComponent<Expedition_Level_ItemSAComponent>();
            if (!widget) continue;
            // The coordinates are captured by value, so each button keeps its own cell and the
            // data is looked up afresh at the click.
            Bind(widget->SrcType, [this, c, r] { OnCellClicked(c, r); });
            // Rows have to be appended in ascending order: later drawings use a widget's place in
            // this list as its row.
            mItemArray[static_cast<std::size_t>(c)].emplace_back(widget);
        }
    }

    Bind(Btn_Back, [this] { Exit(); });
    RegisterBackKey([this] { Exit(); });
    Bind(Btn_MySkill, [] {
        GameManager* g = LiveGameManager();
        if (!g) return;
        // The battle data is loaded from the archive first, so that the skill window opens on the
        // expedition's data.
        g->LoadBattleExpeditionData(g->mArchiveData_.get());
        if (auto* tips = WidgetSupport::OpenPopUp<UI_Tips_MySkill>(WindowNames::kUI_Tips_MySkill))
            tips->SetExpeditionType();
    });
    Bind(Btn_Reset, [] { WidgetSupport::OpenPopUpObject(UI_Expedition_RestTips::kName); });
    // The box button reads the difficulty at the time of the click, while the three chest buttons
    // open a fixed one.
    Bind(Btn_Box, [this] { OpenReward(mCurrentDifficultyIndex); });
    Bind(Btn_EasyChest, [this] { OpenReward(0); });
    Bind(Btn_NromalChest, [this] { OpenReward(1); });
    Bind(Btn_HardChest, [this] { OpenReward(2); });
    Bind(Btn_Info, [] { WidgetSupport::OpenPopUpObject(UI_Expedition_Rule::kName); });

    RefreshLevelItems();
    RefreshChests();
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string&) {
                // Cleared before the redraw, as otherwise the cells would be drawn at scale zero
                // again. A refresh during a pending entrance therefore cancels it and shows
                // everything at once.
                mIsOpenFadeEffect = false;
                RefreshLevelItems();
            },
            RefreshGroups::kExpeditionModeRefreshUI);
    // These lines depend on RefreshChests above, which copies the current difficulty from the
    // manager into mCurrentDifficultyIndex.
    UI_WindowBase::SetShown(EasyChest.get(), mCurrentDifficultyIndex == 0);
    UI_WindowBase::SetShown(NromalChest.get(), mCurrentDifficultyIndex == 1);
    UI_WindowBase::SetShown(HardChest.get(), mCurrentDifficultyIndex == 2);
    if (gm->mIsAllPass_) StartCoroutine(OpenChestLater());
    NimboSdk::Instance().TrackEvent("yzh_start", "");
}

engine::Routine UI_Expedition_Main::OpenChestLater() {
    co_await engine::WaitForSeconds(kOpenChestDelay);
    WidgetSupport::OpenPopUpObject(WindowNames::kUI_Expedition_OpenChest);
}

void UI_Expedition_Main::RefreshLevelItems() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    // Raised before anything is loaded, so callbacks of the previous drawing no longer match and
    // destroy what they made instead of adding a second picture to a cell.
    ++drawGeneration_;
    mEffectModeArrayList.clear();
    int withoutRecord = 0;
    for (int c = 0; c < static_cast<int>(mItemArray.size()); ++c) {
        for (int r = 0; r < static_cast<int>(mItemArray[static_cast<std::size_t>(c)].size()); ++r) {
            Expedition_Level_ItemSAComponent* widget = Cell(c, r);
            if (!widget) continue;
            const std::shared_ptr<ExpeditionModeData> cell = CellData(c, r);
            engine::Transform* holder = Holder(*widget);
            std::vector<engine::GameObject*> old;
            // The children are collected first because destroying them during the walk would shift
            // the indices. They go immediately so that later lookups by name, such as "Model",
            // cannot hit an old one.
            for (int i = 0; i < holder->childCount(); ++i) old.push_back(holder->GetChild(i)->gameObject());
            for (engine::GameObject* child : old) engine::Object::DestroyImmediate(child);
            // Cells drawn for a pending entrance wait at scale zero; a later drawing shows them at once.
            const float scale = mIsOpenFadeEffect ? 0.0f : 1.0f;
            widget->transform()->SetLocalScale({scale, scale, scale});
            // DrawCell dereferences the record without a test and relies on this check. A skipped
            // cell loads no base model, so a pending entrance then starts by the timeout rather
            // than by the count.
            if (!model->GetExpeditionEventData(static_cast<int>(cell->mExpeditionEventType_))) {
                ++withoutRecord;
                continue;
            }
            DrawCell(*widget, *cell);
            // If several cells are marked, the last one drawn wins; if none is, the cell of the
            // previous drawing stays.
            if (cell->mIsNow_) mNowExpData = cell;
        }
    }
    if (withoutRecord > 0)
        engine::Log::Warning(fmt::format("UI_Expedition_Main: {} cells have an event without a record", withoutRecord));
    ScrollToNow();
}

// Chooses the pictures by state. A passed cell gets its pass picture and no event picture; other
// cells get a base picture that depends on whether they are open, plus the event picture if there
// is one. The caller must have checked that the model and the record exist.
void UI_Expedition_Main::DrawCell(Expedition_Level_ItemSAComponent& widget, const ExpeditionModeData& cell) {
    GameRunningData* model = LiveRunningData();
    const ExpeditionEventData& record = *model->GetExpeditionEventData(static_cast<int>(cell.mExpeditionEventType_));
    const bool open = cell.mIsUnlock_;
    const std::string& base =
        cell.mIsPass_ ? record.mLevelPassPath_ : expedition::BasePicture(record, cell.mExpeditionEventType_, open);
    static const std::string kNone;
    const std::string& event =
        cell.mIsPass_ ? kNone : expedition::EventPicture(record, cell.mExpeditionEventType_, false);
    engine::Transform* holder = Holder(widget);
    LoadModel(holder, base, "Model", false);
    if (!event.empty()) LoadModel(holder, event, "EventModel", open);
    // The marker goes on the event picture when there is one, otherwise on a separate "NowModel",
    // so an open cell asks for it once.
    if (open) {
        if (event.empty()) LoadModel(holder, record.mSelectNowPath_, "NowModel", true);
        AddEffect(holder, "ModeEffect");
    }
    // Uses the same condition as OnCellClicked, so locked and passed cells do not catch touches
    // meant for the scroll view.
    if (widget.SrcType)
        if (auto* image = widget.SrcType->GetComponent<engine::Image>())
            image->SetRaycastTarget(open && !cell.mIsPass_);
    if (!event.empty()) AddEffect(holder, "EventModeEffect");
}

void UI_Expedition_Main::LoadModel(engine::Transform* holder, const std::string& address, const std::string& name,
                                   bool marker) {
    const int generation = drawGeneration_;
    // The callback may run after the window is gone, hence the Ref to the window instead of a
    // plain this.
    expedition::LoadPicture(
        holder, address, name, true,
        [self = engine::Ref<UI_Expedition_Main>(this), generation, name, marker](engine::GameObject* made) {
            if (!self) return;
            if (generation != self->drawGeneration_) {
                if (made) engine::Object::DestroyImmediate(made);
                return;
            }
            // A failed load counts too, so one missing model does not hold the entrance back.
            if (self->mIsOpenFadeEffect && name == "Model") ++self->mAysncResCount;
            if (!made) return;
            UI_WindowBase::SetShown(ChildOf(made->transform(), "Bg_Bubble/Icon_Now2"), marker);
            // The flag stays hidden during a pending entrance, and PlayEntrance shows it as the
            // last step of the cell.
            UI_WindowBase::SetShown(ChildOf(made->transform(), "Icon_Flag"), !self->mIsOpenFadeEffect);
        });
}

void UI_Expedition_Main::AddEffect(engine::Transform* holder, const std::string& name) {
    const int generation = drawGeneration_;
    const bool eventEffect = name == "EventModeEffect";
    // Effects are added inactive while an entrance is pending, because PlayEntrance switches them
    // on in its own time.
    expedition::AddLevelEffect(
        holder, name, !mIsOpenFadeEffect,
        eventEffect ? expedition::EffectPlay::eObtain : expedition::EffectPlay::eShowThenStand,
        [self = engine::Ref<UI_Expedition_Main>(this), generation, eventEffect](engine::GameObject* made) {
            if (!self || !made) return;
            if (generation != self->drawGeneration_) {
                engine::Object::DestroyImmediate(made);
                return;
            }
            // Only the effects of open cells are kept here; event effects are found by name in
            // their cell's sequence.
            if (!eventEffect) self->mEffectModeArrayList.emplace_back(made);
        });
}

void UI_Expedition_Main::RefreshChests() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    mCurrentDifficultyIndex = gm->mCurrentDifficult_;
    const std::array<std::array<engine::Component*, 3>, 3> icons{{
        {Icon_EasyChest_Unselected.get(), Icon_EasyChest_Selected.get(), Icon_EasyChest_Got.get()},
        {Icon_NromalChest_Unselected.get(), Icon_NromalChest_Selected.get(), Icon_NromalChest_Got.get()},
        {Icon_HardChest_Unselected.get(), Icon_HardChest_Selected.get(), Icon_HardChest_Got.get()},
    }};
    for (const auto& [difficulty, completed] : gm->mdiffDifficultDic_) {
        if (difficulty < 0 || difficulty >= static_cast<int>(icons.size())) continue;
        const auto& row = icons[static_cast<std::size_t>(difficulty)];
        const bool current = difficulty == mCurrentDifficultyIndex;
        // Exactly one of the three pictures is shown, and completed wins over current. With 0
        // completed and 1 current, the chests show got, selected and unselected.
        UI_WindowBase::SetShown(row[0], !completed && !current);
        UI_WindowBase::SetShown(row[1], !completed && current);
        UI_WindowBase::SetShown(row[2], completed);
    }
}

void UI_Expedition_Main::ScrollToNow() {
    if (!mNowExpData || !Expedition_Level_List_M) return;
    engine::Transform* view = transform()->Find("Panel/Expedition_Level_List");
    auto* scroll = view ? view->gameObject()->GetComponent<engine::ScrollRect>() : nullptr;
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // A row counts as a tenth of the middle list's height, and a lower row index lies further
    // away. At height 2000, row 4 gives 200 * 6 = 1200; the content then moves down by what
    // exceeds kScrollFree, and not at all if nothing does.
    const float distance =
        (Expedition_Level_List_M->rect().height / 10.0f) * static_cast<float>(10 - mNowExpData->mRow);
    if (distance <= kScrollFree) return;
    engine::TransformTweens::LocalMoveY(content, content->localPosition().y - (distance - kScrollFree), kScrollSeconds)
        .SetLink(content);
}

void UI_Expedition_Main::Update() {
    if (Text_Time) {
        std::string left;
        ServerClock::GetRemainingTimeStr(mActivityEndTime, left);
        Text_Time->SetText(FillFormat(mActivityTimeText, left));
    }
    if (!mIsOpenFadeEffect) return;
    // Unscaled time keeps the timeout running even when the game's time scale is zero.
    entranceWait_ += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (mAysncResCount >= kCellCount || entranceWait_ >= kEntranceTimeout) PlayEntrance();
}

void UI_Expedition_Main::PlayEntrance() {
    if (mAysncResCount < kCellCount)
        engine::Log::Warning(
            fmt::format("UI_Expedition_Main: entrance after {} of {} models", mAysncResCount, kCellCount));
    // Cleared first so that Update does not start the entrance again on the next frame, and so
    // that models arriving from now on show their flag at once.
    mIsOpenFadeEffect = false;
    mAysncResCount = 0;
    for (int c = 0; c < static_cast<int>(mItemArray.size()); ++c) {
        for (int r = 0; r < static_cast<int>(mItemArray[static_cast<std::size_t>(c)].size()); ++r) {
            Expedition_Level_ItemSAComponent* widget = Cell(c, r);
            if (!widget) continue;
            engine::Transform* t = widget->transform();
            engine::Transform* holder = Holder(*widget);
            // Read before the sequence moves the cell, since it is both the base of the starting
            // point and the target of the move.
            const engine::Vector3 home = t->localPosition();
            engine::Sequence seq = engine::Tweens::Sequence();
            // The last row comes first. In a column of four, row 3 waits 0.3 s and row 0 waits 1.2
            // s.
            seq.AppendInterval(static_cast<float>(kCellArray[static_cast<std::size_t>(c)] - r) * kCellDelayStep);
            seq.AppendCallback([t = engine::Ref<engine::Transform>(t), home] {
                // Doubling y sets the start away from home: a cell at -200 jumps to -400 and
                // travels 200 units back while it grows. The jump happens after the wait, when the
                // cell is still at scale zero.
                if (t) t->SetLocalPosition({home.x, home.y * 2, home.z});
            });
            // Every widget comes back to full size, also one whose model never arrived.
            seq.Append(engine::TransformTweens::Scale(t, 1.0f, kCellRiseSeconds).SetEase(engine::Ease::OutQuad));
            // Joined to the scaling so both run over the same half second; the steps appended
            // afterwards wait for them to end.
            seq.Join(engine::TransformTweens::LocalMoveY(t, home.y, kCellRiseSeconds));
            // Appends a wait and a switch-on only if the part exists, so absent parts cost no
            // time. A cell with all parts needs 0.5 + 0.1 + 1.0 + 0.5 + 0.1 + 0.3 = 2.5 s after
            // its row's wait.
            const auto showLater = [&seq](engine::GameObject* go, float delay) {
                if (!go) return;
                seq.AppendInterval(delay);
                seq.AppendCallback([go = engine::Ref<engine::GameObject>(go)] {
                    if (go) go->SetActive(true);
                });
            };
            showLater(ChildOf(holder, "EventModeEffect"), kEffectDelay);
            if (engine::GameObject* event = ChildOf(holder, "EventModel"))
                if (auto* group = event->GetComponent<engine::CanvasGroup>()) {
                    // Made transparent right away, before the sequence begins, so the event
                    // picture does not show while the cell grows. Without a CanvasGroup it simply
                    // appears together with the cell.
                    group->SetAlpha(0);
                    seq.AppendInterval(kEventModelDelay);
                    seq.Append(engine::UiTweens::Fade(group, 1, kEventModelFade));
                }
            showLater(ChildOf(holder, "ModeEffect"), kEffectDelay);
            showLater(ChildOf(holder, "Model/Icon_Flag"), kFlagDelay);
            seq.SetLink(widget->gameObject());
        }
    }
    // The delay grows with the current cell's row: row 4 gives 0.5 s, and no current cell gives
    // 0.1 s. The cell's own sequence switches the same effect on too, which changes nothing if it
    // is already active.
    const float effectDelay = static_cast<float>((mNowExpData ? mNowExpData->mRow : 0) + 1) * kEffectDelay;
    for (const auto& effect : mEffectModeArrayList) {
        engine::Tweens::DelayedCall(
            effectDelay,
            [effect] {
                if (effect) effect->SetActive(true);
            },
            false)
            .SetLink(effect.get());
    }
}

void UI_Expedition_Main::OnCellClicked(int col, int row) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    const std::shared_ptr<ExpeditionModeData> cell = CellData(col, row);
    if (!cell->mIsUnlock_ || cell->mIsPass_) return;
    // A pending revival takes precedence: the waiting window opens instead, and the cell is not
    // made the current one.
    if (gm->mIsNeedRevive_) {
        WidgetSupport::OpenPopUpObject(WindowNames::kUI_Expedition_WaitResurrection);
        return;
    }
    // The same shared cell goes to the manager and to the start window, so both work on one
    // object.
    gm->mCurrentExpeditionModeData_ = cell;
    if (auto* start = WidgetSupport::OpenPopUp<UI_Expedition_Start>(UI_Expedition_Start::kName))
        start->SetExpeditionEventType(cell);
}

void UI_Expedition_Main::OpenReward(int difficulty) {
    if (auto* reward = WidgetSupport::OpenPopUp<UI_Expedition_Reward>(UI_Expedition_Reward::kName))
        reward->OnInit(difficulty);
}

void UI_Expedition_Main::Exit() {
    GameManager* gm = LiveGameManager();
    // Blocks further clicks before the removal, so a second press on Back cannot run the exit
    // again.
    if (gm) RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
    // Uses only the local manager pointer, because the window may no longer be usable after its
    // removal. The index is written back as read.
    if (gm) gm->SetCurrentStageIndex(gm->GetCurrentStageIndex());
}

void UI_Expedition_Main::OnDestroy() {
    Refresh("Show", RefreshGroups::kRefreshMainMenuActive);
    // The registered refresh callback holds a plain this, so it has to be removed before the
    // window is gone. The check keeps the teardown from calling on a manager that does not exist.
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
    UI_Expedition_Main_Generated::OnDestroy();
}

ENGINE_REGISTER_TYPE(UI_Expedition_Main);

}  // namespace game
