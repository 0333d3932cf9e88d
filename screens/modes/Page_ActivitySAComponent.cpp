/*
 * Builds the activity page: sorts the server's list in place and clones one of three templates for
 * each entry that has not ended and has a table row. Start registers one refresh event that
 * rebuilds the list and asks for ranks, another that runs the page lock, and a global hook for the
 * same lock; OnDestroy takes them back. Container must run before the list is cleared, because it
 * moves the templates out of the parent whose children are destroyed. Rank answers come through
 * callbacks and go to the manager and its running data.
 */
#include "screens/modes/Page_ActivitySAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "online/BackEnd.h"
#include "platform/engine/Object.h"
#include "platform/ui/LayoutRebuilder.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/ActivityMarks.h"
#include "screens/modes/ActivityShared.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <memory>

ENGINE_REGISTER_TYPE(game::Page_ActivitySAComponent)

namespace game {

namespace {

// The clone is switched on because the templates are kept hidden, and Init runs last, on an active
// and placed entry. A missing template or failed clone leaves that activity without an entry.
template <class Entry>
void Place(const engine::Ref<Entry>& prototype, engine::Transform* container, const std::shared_ptr<Activity>& a) {
    if (!prototype) return;
    engine::GameObject* clone = engine::Object::Instantiate(prototype->gameObject(), container);
    if (!clone) return;
    clone->SetActive(true);
    clone->transform()->SetLocalPosition({0, 0, 0});
    clone->transform()->SetLocalScale({1, 1, 1});
    if (auto* entry = clone->GetComponent<Entry>()) entry->Init(a);
}

}  // namespace

void Page_ActivitySAComponent::Start() {
    Page_ActivitySAComponent_Generated::Start();
    // The hook holds an engine reference and tests it, so a call after the page is gone does
    // nothing.
    ActivityMarks::CheckActivityOpenHook = [self = engine::Ref<Page_ActivitySAComponent>(this)] {
        if (self) self->CheckActivityOpen();
    };
    CheckHasNotch();
    CheckActivityOpen();
    LoadActivities();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // Both registrations are keyed by the page's game object, the same one OnDestroy passes to
        // unregister; the lambdas capture a plain this and rely on that.
        ui->RegisterRefreshEvent(
            gameObject(),
            [this](const std::string& a) {
                LoadActivities(a);
                LoadRankData();
            },
            RefreshGroups::kRefreshActivities);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { CheckActivityOpen(); }, RefreshGroups::kCheckOpen);
    }
    LoadRankData();
}

void Page_ActivitySAComponent::OnDestroy() {
    ActivityMarks::CheckActivityOpenHook = nullptr;
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

void Page_ActivitySAComponent::CheckHasNotch() {
    if (!AdaptEmpty) return;
    GameManager* gm = LiveGameManager();
    const bool notch = NimboSdk::Instance().HasNotch();
    UI_WindowBase::SetShown(AdaptEmpty, notch);
    // The spacer becomes 100 wide and as high as the manager's notch value. Without a manager it
    // is still shown, but keeps its size.
    if (notch && gm) AdaptEmpty->SetSizeDelta(engine::Vector2(100, gm->mNotchAdaptY_));
}

// Sets the locked look without comparing the player's level; the required level is only printed in
// the tip. The event at the end lets the entries react.
void Page_ActivitySAComponent::CheckActivityOpen() {
    if (GameManager* gm = LiveGameManager()) gm->mActivityMenuOpenTag_ = false;
    UI_WindowBase::SetShown(Bg_Locked_Mask, true);
    if (Text_Locked_Tips)
        Text_Locked_Tips->SetText(ScreenControls::FormatOne(Text_Locked_Tips->text(), GameManager::UL_ActivityLevel()));
    // Called for its side effect: it moves the templates out of the list.
    Container();
    UI_WindowBase::SetShown(Bg_ActivityLevel_Item, false);
    UI_WindowBase::SetShown(Bg_Scroll_ActivityLevel_Item, false);
    UI_WindowBase::SetShown(Bg_BossRush_Item, false);
    ActivityMenuOpenStatus = kLockedStatus;
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent("", RefreshGroups::kCheckActivityItemsUnlock);
}

// The parent is read from the first template before that template is moved, since afterwards its
// parent is the page. Without Bg_ActivityLevel_Item the result stays null and LoadActivities
// builds nothing.
engine::Transform* Page_ActivitySAComponent::Container() {
    if (!mContainer_ && Bg_ActivityLevel_Item) {
        mContainer_ = Bg_ActivityLevel_Item->transform()->parent();
        for (engine::Behaviour* t : {static_cast<engine::Behaviour*>(Bg_ActivityLevel_Item.get()),
                                     static_cast<engine::Behaviour*>(Bg_Scroll_ActivityLevel_Item.get()),
                                     static_cast<engine::Behaviour*>(Bg_BossRush_Item.get())}) {
            if (!t) continue;
            // A template left in the container would be destroyed with the old entries at the next
            // rebuild.
            t->transform()->SetParent(transform(), false);
            UI_WindowBase::SetShown(t, false);
        }
    }
    return mContainer_.get();
}

void Page_ActivitySAComponent::LoadActivities(const std::string&) {
    engine::Transform* container = Container();
    if (!container) return;
    // Counting down keeps the remaining indices valid even if a child leaves the parent at once.
    for (int i = container->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(container->GetChild(i)->gameObject());
    GameRunningData* model = LiveRunningData();
    // The old entries are already cleared here, so a missing model or list leaves the page empty.
    if (!model || !model->mActivities_) return;
    auto& list = *model->mActivities_;
    // Time and stage are read once so that all comparisons use the same values; keys changing
    // during the sort would break the ordering std::sort requires.
    const std::uint64_t now = ServerClock::GetTimeStamp(true);
    const int stage = model->mAchieveStage_;
    // Not stable on purpose: equal keys keep no defined order.
    std::sort(list.begin(), list.end(), [&](const Activity& a, const Activity& b) {
        return ActivitySortKey(a.activityid(), a.starttime(), stage, now) <
               ActivitySortKey(b.activityid(), b.starttime(), stage, now);
    });
    if (list.empty()) return;
    for (Activity& a : list) {
        // Ended activities are skipped but stay in the shared list. One that ends exactly now is
        // still shown.
        if (a.endtime() < now) continue;
        if (!HasActivityRow(a.activityid(), "Page_Activity")) continue;
        // An aliasing pointer: it points at one activity but shares ownership of the whole list,
        // so an entry keeps the list alive without a copy.
        const std::shared_ptr<Activity> shared(model->mActivities_, &a);
        switch (a.activityid()) {
            case 3:
                Place(Bg_Scroll_ActivityLevel_Item, container, shared);
                break;
            case 5:
            case 6:
                Place(Bg_BossRush_Item, container, shared);
                break;
            default:
                Place(Bg_ActivityLevel_Item, container, shared);
                break;
        }
    }
    UI_WindowBase::SetShown(gameObject(), true);
}

// The per-activity ranks are requested only while mAllSelfRankInfo is empty; once an answer is
// stored, later refreshes send just the endless request at the end.
void Page_ActivitySAComponent::LoadRankData() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    if (model->mAllSelfRankInfo.empty() && model->mActivities_) {
        for (const Activity& a : *model->mActivities_) {
            // Rank types are not activity ids: id 3 asks for type 0, id 5 for type 1 and id 6 for
            // type 2. The answer is stored under the activity id.
            int rankType = -1;
            switch (a.activityid()) {
                case 3:
                    rankType = 0;
                    break;
                case 6:
                    rankType = 2;
                    break;
                case 5:
                    gm->SetWorldBossWeekIndex(static_cast<int>(a.weekindex()));
                    rankType = 1;
                    break;
                default:
                    continue;
            }
            const int index = static_cast<int>(a.activityid());
            BackEnd::GetSelfRankInfo(rankType, [index](bool ok, const GameRunningData::ExRankData& record) {
                GameManager* g = LiveGameManager();
                UI_Manager* ui = UI_Manager::GetInstance();
                // The callback captures only the id and looks everything else up again, so it does
                // not need this page. An answer that finds the main menu gone is dropped.
                if (!ok || !g || !ui || !ui->IsWindowExist(WindowNames::kUI_MainMenu)) return;
                g->GetRunningData()->mAllSelfRankInfo[index] = record;
            });
        }
    }
    BackEnd::GetSelfRankInfo(3, [](bool, const GameRunningData::ExRankData& record) {
        GameManager* g = LiveGameManager();
        // The local endless score is only raised: a record of 500 replaces 300, while a record of
        // 300 leaves 500 as it is.
        if (g && record.mHighestScore_.Value() > g->EndlessHightestScore())
            g->SetEndlessHightestScore(static_cast<int>(record.mHighestScore_.Value()));
    });
}

engine::Routine Page_ActivitySAComponent::WaitToForceLayout() {
    co_await engine::WaitForEndOfFrame();
    // Tested after the wait, as the container may be gone by then.
    if (mContainer_)
        if (auto* rt = dynamic_cast<engine::RectTransform*>(mContainer_.get()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

}  // namespace game
