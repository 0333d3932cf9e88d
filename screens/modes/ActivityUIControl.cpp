/*
 * Runs one activity button on the map: it picks its activity from a list of ids, shows lock,
 * rewards and marks, and opens the mode window on a press. LoadActivity binds the activity and
 * calls Refresh, which reads the table row and passes on to CheckActivityUnlock, SetUnlock and
 * RefreshMarks. Step polls the same state between refresh events. The open status, the open ids
 * and the new-unlock flag are static, so they are shared by all controls and outlast each of them.
 */
#include "screens/modes/ActivityUIControl.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/localisation/Localizer.h"
#include "framework/localisation/LocalizerUITextGUI.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseItemData.h"
#include "model/records/SweepData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/IUI_Expedition_Difficulty.h"
#include "screens/links/IUI_Expedition_Main.h"
#include "screens/links/IUI_WorldBoss.h"
#include "screens/links/WindowLink.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/Bg_ActivityMap_RewardListSAComponent.h"
#include "screens/modes/ModeWindowLinks.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <algorithm>
#include <charconv>

ENGINE_REGISTER_TYPE(game::ActivityUIControl)

namespace game {

namespace {

// A sweep made with this plane index passes true as the last argument of GetSweepRewardsByType.
constexpr int kGoldPlane = 3;
// Marks the icons this control made, so that Refresh removes those and leaves the container's
// other children alone.
constexpr const char* kRewardIconName = "ActivityRewardItem";

// Splits at colons and keeps the parts that are whole numbers, in order and with duplicates:
// "5:x:12a:6:" gives 5 and 6. A number too large for int is dropped as well.
std::vector<int> ParseIds(std::string_view text) {
    std::vector<int> ids;
    while (!text.empty()) {
        const std::size_t end = text.find(':');
        const std::string_view part = text.substr(0, end);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec == std::errc() && ptr == part.data() + part.size() && !part.empty()) ids.push_back(value);
        // The last part has no colon after it. Without the npos test, end + 1 would wrap to 0 and
        // the loop would read the same text forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return ids;
}

// A lock format: the label's localisation key when it has one, else its text, looked up.
std::string LockFormat(const engine::Ref<engine::Text>& label) {
    if (!label) return {};
    if (auto* key = label->gameObject()->GetComponent<LocalizerUITextGUI>(); key && !key->LocalizerTextID().empty())
        return Localizer::Get(key->LocalizerTextID());
    return Localizer::Get(label->text());
}

}  // namespace

// The strings are the names under which the engine knows the fields. Start looks for mMark,
// mLockTipTextUI and mRewardListUI itself when they were left unset.
void ActivityUIControl::Reflect(engine::TypeBuilder<ActivityUIControl>& t) {
    t.Field("mLockIcon", &ActivityUIControl::mLockIcon);
    t.Field("mUnlockIcon", &ActivityUIControl::mUnlockIcon);
    t.Field("mNameText", &ActivityUIControl::mNameText);
    t.Field("mMark", &ActivityUIControl::mMark);
    t.Field("mLockTipTextUI", &ActivityUIControl::mLockTipTextUI);
    t.Field("mRewardListUI", &ActivityUIControl::mRewardListUI);
    t.Field("mActivityIndexes", &ActivityUIControl::mActivityIndexes);
}

// The statics outlast the controls, so one test's unlocks would otherwise show up in the next.
void ActivityUIControl::ResetStaticsForTests() {
    IsShowNewUnlockMark = false;
    mActivityOpenStatus.clear();
    mOpenActivityIndexes.clear();
}

bool ActivityUIControl::IsShowActivityMark() {
    GameRunningData* model = LiveRunningData();
    if (!model) return false;
    const std::uint64_t now = ServerClock::GetTimeStamp(true);
    // SetUnlock adds an id when its activity opens, and a later lock does not take it out. An id
    // whose activity is no longer in the model finds nothing and is skipped.
    for (int id : mOpenActivityIndexes) {
        const int ids[] = {id};
        if (const Activity* a = FindActivity(*model, ids); a && IsActivityMarkDue(*model, *a, now)) return true;
    }
    return false;
}

std::uint64_t ActivityUIControl::Now() const {
    return ServerClock::GetTimeStamp(true);
}

void ActivityUIControl::Start() {
    if (!mMark) {
        for (int i = 0; i < transform()->childCount(); ++i) {
            engine::GameObject* child = transform()->GetChild(i)->gameObject();
            // A prefix test, and the first match in child order wins. The sweep icon's name can
            // start the same way, so with mMark unset the mark has to come before it.
            if (child->name().rfind("Mark", 0) == 0) {
                mMark = child;
                break;
            }
        }
    }
    if (!mActivityIndexes.empty()) mActivityIndexList = ParseIds(mActivityIndexes);
    engine::Transform* parent = transform()->parent();
    // The tip and the reward list are templates under the parent; each control later clones its
    // own copy from them.
    if (!mLockTipTextUI && parent)
        mLockTipTextUI = ScreenControls::Find<Bg_Lock_TipsSAComponent>(parent, "Bg_Lock_Tips");
    if (!mRewardListUI && parent)
        mRewardListUI = ScreenControls::Find<Bg_ActivityMap_RewardListSAComponent>(parent, "Bg_ActivityMap_RewardList");
    mBtn = gameObject()->GetComponent<engine::Button>();
    if (!mBtn) mBtn = gameObject()->AddComponent<engine::Button>();
    // Must be set before LoadActivity, which hides the control when there is no manager.
    mGM = LiveGameManager();
    LoadActivity();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // LoadActivity does not ask whether the object is active, so it can show a control again
        // that it or the end of an activity has hidden. Refresh alone cannot, since it returns on
        // an inactive object.
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& a) { LoadActivity(a); }, RefreshGroups::kRefreshActivities);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string& a) { LoadActivity(a); }, RefreshGroups::kCheckActivityItemsUnlock);
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { Refresh(); }, RefreshGroups::kRefreshActivityLevelItem);
    }
}

void ActivityUIControl::OnDestroy() {
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->UnRegisterRefreshEvent(gameObject());
}

void ActivityUIControl::LoadActivity(const std::string&) {
    GameRunningData* model = mGM ? mGM->GetRunningData() : nullptr;
    Activity* found = model ? FindActivity(*model, mActivityIndexList) : nullptr;
    if (!found) {
        mActivity.reset();
        UI_WindowBase::SetShown(gameObject(), false);
        return;
    }
    // Points at the one activity but shares ownership of the whole list, so the pointer stays
    // valid when the model moves on to a new list.
    mActivity = std::shared_ptr<Activity>(model->mActivities_, found);
    // Shown before Refresh, which does nothing on an inactive object.
    UI_WindowBase::SetShown(gameObject(), true);
    mActivityIndex = static_cast<int>(found->activityid());
    if (mBtn) {
        // LoadActivity runs again on each refresh event; without the removal, one press would call
        // OnPress once for every load so far.
        mBtn->onClick().RemoveAllListeners();
        mBtn->onClick().AddListener([this] { OnPress(); });
    }
    Refresh();
}

void ActivityUIControl::Refresh() {
    if (!mActivity || !gameObject()->activeInHierarchy() || !mGM) return;
    const std::uint32_t id = mActivity->activityid();
    if (!HasActivityRow(id, "ActivityUIControl")) return;
    const VornGameData tables = BaseItemData::GetVornData();
    const auto table = VornGameDataId::GD_TYPE_Activity_Level;
    // Both values have to be in place before CheckActivityUnlock below compares them.
    mUnlockValue_ =
        tables.GetGameDataInt(table, static_cast<int>(id), VornGameDataId::GD_ID_Activity_Level_Unlock_Value_Int);
    mUnlockType_ =
        tables.GetGameDataList(table, static_cast<int>(id), VornGameDataId::GD_ID_Activity_Level_Unlcok_type_List);
    if (mNameText) mNameText->SetText(mActivity->title());
    mIsHaveReward = false;
    if (engine::Transform* container = RewardContainer()) {
        for (int i = container->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = container->GetChild(i)->gameObject();
            if (child->name() == kRewardIconName) engine::Object::Destroy(child);
        }
        // Set before CheckActivityUnlock, because SetUnlock shows the reward list by it. It counts
        // reward links, not icons made.
        mIsHaveReward = FillActivityRewards(container, id, 0.5f, kRewardIconName) > 0;
    }
    if (mGM->mActivityMenuOpenTag_) {
        // True marks this as a redraw, so an activity that is merely open does not raise the
        // new-unlock hint.
        CheckActivityUnlock(true);
        return;
    }
    // With the menu tag off no lock is worked out: name, icons, rewards and mark are hidden, and
    // mIsUnlock is set so that OnPress still lets a press through.
    UI_WindowBase::SetShown(mNameText, false);
    UI_WindowBase::SetShown(mLockIcon, false);
    UI_WindowBase::SetShown(mUnlockIcon, false);
    UI_WindowBase::SetShown(mRewardList, false);
    mIsUnlock = true;
    UI_WindowBase::SetShown(mMark, false);
}

engine::Transform* ActivityUIControl::RewardContainer() {
    // Cloned on first use and then kept; the result is null when there is no template to clone.
    if (!mRewardList && mRewardListUI) {
        if (auto* copy = engine::Object::Instantiate(mRewardListUI->gameObject(), transform())) {
            copy->transform()->SetLocalPosition({0, -115, 0});
            mRewardList = copy->GetComponent<Bg_ActivityMap_RewardListSAComponent>();
        }
    }
    return mRewardList ? mRewardList->transform() : nullptr;
}

Bg_Lock_TipsSAComponent* ActivityUIControl::LockTip() {
    if (!mLockTipText && mLockTipTextUI) {
        // The formats are read from the template, since the copy's labels are overwritten with
        // filled text.
        mUnlockStr_ = LockFormat(mLockTipTextUI->Text_Lock_Tips);
        mOpenStr_ = LockFormat(mLockTipTextUI->Text_Lock_Tips2);
        if (auto* copy = engine::Object::Instantiate(mLockTipTextUI->gameObject(), transform())) {
            copy->transform()->SetLocalPosition({0, 0, 0});
            mLockTipText = copy->GetComponent<Bg_Lock_TipsSAComponent>();
        }
    }
    return mLockTipText.get();
}

engine::GameObject* ActivityUIControl::MarkSweepIcon() {
    // The found icon is cached, but while there is none each call searches again. The search
    // starts at the last child, so the last match wins.
    if (!mMarkSweepIcon) {
        for (int i = transform()->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = transform()->GetChild(i)->gameObject();
            if (child->name().find("Mark_Sweep_") != std::string::npos) {
                mMarkSweepIcon = child;
                break;
            }
        }
    }
    return mMarkSweepIcon.get();
}

engine::RectTransform* ActivityUIControl::lockIconRt() const {
    return mLockIcon ? mLockIcon->rectTransform() : nullptr;
}

engine::RectTransform* ActivityUIControl::unlockIconRt() const {
    return mUnlockIcon ? mUnlockIcon->rectTransform() : nullptr;
}

void ActivityUIControl::CheckActivityUnlock(bool isInit) {
    if (!mActivity) return;
    const std::uint64_t now = Now();
    GameRunningData* model = mGM ? mGM->GetRunningData() : nullptr;
    // The start time comes before the stage, so an activity that fails both shows the countdown.
    if (now < mActivity->starttime()) {
        mIsUnlock = false;
        std::string text;
        ServerClock::GetRemainingTimeStr(mActivity->starttime(), text);
        SetOpenTimeStr(text);
    } else if (mUnlockType_ != static_cast<int>(ActivityUnlockType::eLevel) ||
               (model && model->mAchieveStage_ >= mUnlockValue_)) {
        mIsUnlock = true;
    } else {
        // Reached for the stage type when the stage is too low or there is no model; in both cases
        // the control stays locked.
        mIsUnlock = false;
        SetlockStr(std::to_string(mUnlockValue_));
    }
    if (mActivity->endtime() < now) {
        // An ended activity counts as open while its control is hidden, which also moves Step on
        // to its end check.
        mIsUnlock = true;
        UI_WindowBase::SetShown(gameObject(), false);
    }
    SetUnlock(mIsUnlock);
    bool raised = false;
    const auto seen = mActivityOpenStatus.find(mActivity->id());
    // Raises the hint when the last recorded state was locked, even if this call is only a redraw.
    // An activity seen for the first time has no record, so being open already is not news.
    if (seen != mActivityOpenStatus.end() && !seen->second && mIsUnlock) raised = true;
    // Written after the comparison above, which needs the previous state. The key is the
    // activity's id(), not the activityid() used for table rows.
    mActivityOpenStatus[mActivity->id()] = mIsUnlock;
    // Step passes false only while the control is locked, so being open here means that it has
    // just opened.
    if (mIsUnlock && !isInit) raised = true;
    if (raised) {
        IsShowNewUnlockMark = true;
        if (UI_Manager* ui = UI_Manager::GetInstance())
            ui->InvokeRefreshEvent("", RefreshGroups::kRefreshActivityUnlockHint);
    }
}

void ActivityUIControl::SetOpenTimeStr(const std::string& text) {
    // LockTip has to be called before mOpenStr_ is used, because it fills the format on its first
    // run. SetlockStr relies on the same for mUnlockStr_.
    if (Bg_Lock_TipsSAComponent* tip = LockTip()) {
        if (tip->Text_Lock_Tips2) tip->Text_Lock_Tips2->SetText(FillFormat(mOpenStr_, text));
        UI_WindowBase::SetShown(tip->Text_Lock_Tips2, true);
        UI_WindowBase::SetShown(tip->Text_Lock_Tips, false);
    }
}

void ActivityUIControl::SetlockStr(const std::string& text) {
    if (Bg_Lock_TipsSAComponent* tip = LockTip()) {
        if (tip->Text_Lock_Tips) tip->Text_Lock_Tips->SetText(FillFormat(mUnlockStr_, text));
        UI_WindowBase::SetShown(tip->Text_Lock_Tips, true);
        UI_WindowBase::SetShown(tip->Text_Lock_Tips2, false);
    }
}

void ActivityUIControl::SetUnlock(bool isUnlock) {
    if (Bg_Lock_TipsSAComponent* tip = LockTip()) UI_WindowBase::SetShown(tip, !isUnlock);
    UI_WindowBase::SetShown(mLockIcon, !isUnlock);
    UI_WindowBase::SetShown(mUnlockIcon, isUnlock);
    UI_WindowBase::SetShown(mNameText, true);
    // Called for its side effect: it creates mRewardList, which the next line shows or hides.
    RewardContainer();
    UI_WindowBase::SetShown(mRewardList, isUnlock && mIsHaveReward);
    RefreshMarks();
    // Feeds IsShowActivityMark, which looks only at ids that were open at least once.
    if (isUnlock && mActivity) mOpenActivityIndexes.insert(static_cast<int>(mActivity->activityid()));
}

void ActivityUIControl::RefreshMarks() {
    if (!mActivity) return;
    const bool sweeping = IsHaveSweeping();
    if (engine::GameObject* sweep = MarkSweepIcon()) sweep->SetActive(sweeping);
    GameRunningData* model = mGM ? mGM->GetRunningData() : nullptr;
    const std::uint64_t now = Now();
    const std::uint32_t id = mActivity->activityid();
    // A due mark or a finished sweep raises the mark, and a running sweep holds it back. The id 5
    // test is repeated here because a finished sweep would otherwise show the mark during the
    // boss's last stretch, which IsActivityMarkDue excludes only for its own answer.
    bool mark = mIsUnlock && model && (IsActivityMarkDue(*model, *mActivity, now) || GetSweepIsComplete()) &&
                !sweeping && !(id == 5 && now + kWorldBossMarkMs > mActivity->endtime());
    // The expedition has nothing left to point at once every difficulty is done.
    if (id == 8 && mark && CheckExpeditionModeIsOver()) mark = false;
    UI_WindowBase::SetShown(mMark, mark);
}

void ActivityUIControl::CheckActivityEnd() {
    // Only hides the control; mActivity stays bound until LoadActivity runs again.
    if (mActivity && mActivity->endtime() < Now()) UI_WindowBase::SetShown(gameObject(), false);
}

bool ActivityUIControl::IsHaveSweeping() const {
    GameRunningData* model = mGM ? mGM->GetRunningData() : nullptr;
    if (!model || !mActivity) return false;
    const auto sweep = model->GetSweepDataByType(SweepTypeOfActivity(mActivity->activityid()));
    // A finished sweep that has not been claimed does not count as running; GetSweepIsComplete
    // covers that one.
    return sweep && !sweep->GetIsCompleteSweep();
}

bool ActivityUIControl::GetSweepIsComplete() const {
    GameRunningData* model = mGM ? mGM->GetRunningData() : nullptr;
    return model && mActivity && model->GetSweepIsHaveAndIsCompleteByType(SweepTypeOfActivity(mActivity->activityid()));
}

// True means that the press was used up by a claim, so OpenActivityWindow opens nothing. Without a
// finished sweep it changes nothing and returns false.
bool ActivityUIControl::GetSweepReward() {
    GameRunningData* model = mGM ? mGM->GetRunningData() : nullptr;
    if (!model || !mActivity) return false;
    const SweepType type = SweepTypeOfActivity(mActivity->activityid());
    const auto sweep = model->GetSweepDataByType(type);
    if (!sweep || !sweep->GetIsCompleteSweep()) return false;
    // Removed before it pays, so that a second press finds nothing to pay twice.
    model->RemoveSweepDataByType(type);
    mGM->GetSweepRewardsByType(type, sweep->mCurLevel, sweep->mUsePlaneIndex == kGoldPlane);
    return true;
}

bool ActivityUIControl::CheckExpeditionModeIsOver() const {
    if (!mGM) return true;
    // An empty dictionary also counts as over, since all_of is true for no elements.
    return std::all_of(mGM->mdiffDifficultDic_.begin(), mGM->mdiffDifficultDic_.end(),
                       [](const auto& kv) { return kv.second; });
}

bool ActivityUIControl::CheckActivityBundle(int activityID, std::function<void()> action) {
    // The game:: prefix is needed: the member hides the free function, and without it the call
    // would resolve to this method.
    return game::CheckActivityBundle(static_cast<std::uint32_t>(activityID), std::move(action));
}

void ActivityUIControl::OnPress() {
    if (!mIsUnlock || !mActivity) return;
    // The action may wait for a download, and the control can be destroyed in the meantime, so it
    // goes through a reference that is tested first.
    const engine::Ref<ActivityUIControl> self(this);
    CheckActivityBundle(static_cast<int>(mActivity->activityid()), [self] {
        if (self) self->OpenActivityWindow();
    });
}

void ActivityUIControl::OpenActivityWindow() {
    // The activity is tested again because a load during the download may have cleared it. A
    // finished sweep is paid by this press, and the window opens on the next one.
    if (!mActivity || GetSweepReward()) return;
    UI_Manager::ResetWindowsSortingOder(0);
    OpenModeWindow(mActivity);
}

void ActivityUIControl::Update() {
    if (engine::Time::frameCount() % kFramesPerCheck == 0) Step();
}

void ActivityUIControl::Step() {
    if (!mActivity) return;
    // An open control only watches for its end; a locked one works out its lock again, which also
    // moves the countdown on.
    if (mIsUnlock) {
        CheckActivityEnd();
    } else {
        CheckActivityUnlock(false);
    }
    // Left out while the menu tag is off, since Refresh has hidden the mark in that state and this
    // would bring it back.
    if (mGM && mGM->mActivityMenuOpenTag_) RefreshMarks();
}

}  // namespace game
