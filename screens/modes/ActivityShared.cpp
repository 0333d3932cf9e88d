/*
 * Holds the rules and small drawing helpers that the activity list, the map controls and the mode
 * windows share, as free functions without state of their own. Table reads go through
 * BaseItemData, and ids beyond the activity-level table are caught before a row is read. The
 * bundle functions form a chain: CheckActivityBundle finds what is missing, and
 * RunWhenBundlesPresent runs the action at once or leaves it to the download dialog.
 */
#include "screens/modes/ActivityShared.h"

#include "controller/GameManager.h"
#include "framework/localisation/Localizer.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/links/BaseItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/AssetDelivery.h"
#include "screens/startup/UI_Tips_StartGame_Download.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/widgets/ItemEquip.h"
#include "ui/widgets/ItemNormal.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace game {

// Lower keys come first. Id 3 with sort value 5, below its unlock stage and not yet started, gets
// 600 + 5 + 100000 + 10000 = 110605; once unlocked and started it gets 605. The stage penalty
// outweighs the start penalty, so stage-locked activities sink lowest as long as the sort values
// stay small.
std::int64_t ActivitySortKey(std::uint32_t activityId, std::uint64_t startTime, int achievedStage,
                             std::uint64_t nowMs) {
    static constexpr int kWeights[] = {900, 900, 600, 600, 600, 700, 800, 600};
    // Ids from 8 up have no entry in the array and weigh 1000.
    std::int64_t key = activityId < std::size(kWeights) ? kWeights[activityId] : 1000;
    const VornGameData tables = BaseItemData::GetVornData();
    if (static_cast<std::int64_t>(activityId) < tables.GetGameDataCount(VornGameDataId::GD_TYPE_Activity_Level)) {
        const int row = static_cast<int>(activityId);
        key += tables.GetGameDataInt(VornGameDataId::GD_TYPE_Activity_Level, row,
                                     VornGameDataId::GD_ID_Activity_Level_SortID_Int);
        // The stage is compared whatever the row's unlock type is, unlike in the lock checks of
        // the entries.
        if (achievedStage < tables.GetGameDataInt(VornGameDataId::GD_TYPE_Activity_Level, row,
                                                  VornGameDataId::GD_ID_Activity_Level_Unlock_Value_Int))
            key += 100000;
    }
    if (startTime >= nowMs) key += 10000;
    return key;
}

OwnRankText OwnRank(const GameRunningData& model, int rankType, std::int64_t localBest) {
    // A stored record wins even when the local best is higher. Without one, a local best of 350
    // gives "1000+" and "350", and 0 gives "-" twice.
    if (const auto it = model.mAllSelfRankInfo.find(rankType); it != model.mAllSelfRankInfo.end())
        return {std::to_string(it->second.mRank_), std::to_string(it->second.mHighestScore_.Value())};
    if (localBest > 0) return {"1000+", std::to_string(localBest)};
    return {"-", "-"};
}

OwnRankText OwnRankOfIndex(GameRunningData& model, int index) {
    // Looked up with find, so a board without a score is not added to the dictionary and counts as
    // 0.
    const auto best = model.GetRankScoreDic().find(index);
    const std::int64_t local = best == model.GetRankScoreDic().end() ? 0 : best->second.mHighestScore_.Value();
    return OwnRank(model, index, local);
}

bool IsActivityMarkDue(const GameRunningData& model, const Activity& activity, std::uint64_t nowMs) {
    static constexpr std::uint64_t kDayMs = 86'400'000;
    const std::uint32_t id = activity.activityid();
    // Decided by its flag alone; neither the end time nor the seen stamp matters for this id.
    if (id == 11) return GameRunningData::IsShowActivityPvpMark;
    // Adding the day to now, and not taking it from the end, keeps the unsigned values from
    // wrapping below zero. An activity that has already ended also fails here.
    if (id == 5 && nowMs + kDayMs > activity.endtime()) return false;
    const auto it = model.mActivityMarkTimestamps.find(static_cast<int>(id));
    // An activity that was never marked as seen has no stamp and is due.
    return it == model.mActivityMarkTimestamps.end() || !ServerClock::IsOneDay(it->second, 0, true);
}

bool HasActivityRow(std::uint32_t activityId, const char* caller) {
    const VornGameData tables = BaseItemData::GetVornData();
    if (static_cast<std::int64_t>(activityId) < tables.GetGameDataCount(VornGameDataId::GD_TYPE_Activity_Level))
        return true;
    // Logged on every failing call, so a caller that polls repeats the line.
    engine::Log::Warningf("{}: activity {} has no activity-level row", caller, activityId);
    return false;
}

std::string FillFormat(const std::string& format, const std::string& value) {
    // Only the first "{0}" is replaced, and the inserted value is not searched again: "Left {0}"
    // with "2" becomes "Left 2". The 3 is the length of the placeholder.
    const auto at = format.find("{0}");
    return at == std::string::npos ? format : format.substr(0, at) + value + format.substr(at + 3);
}

// Null stands both for a missing UI manager and for a window that was not made, so callers test or
// cast the result before use.
UI_WindowBase* OpenActivityPopUp(const std::string& name) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<UI_WindowBase>(name, WidgetSupport::kPopUp,
                                                            UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

int FillActivityRewards(engine::Transform* parent, std::uint32_t activityId, float scale, const std::string& iconName,
                        std::vector<engine::Ref<engine::GameObject>>* made) {
    if (!parent) return 0;
    const VornGameData tables = BaseItemData::GetVornData();
    const auto table = VornGameDataId::GD_TYPE_Activity_Level;
    const int row = static_cast<int>(activityId);
    if (row >= tables.GetGameDataCount(table)) return 0;
    int count = 0;
    const int links = tables.GetGameDataLinkCount(table, row);
    for (int i = 0; i < links; ++i) {
        const auto link = tables.GetGameDataLinkList(table, row, i);
        if (!link || std::get<0>(*link) != ItemTable::kItem) continue;
        // Counted before the icon is made, so the answer can exceed the number of icons when an
        // item or its icon could not be created.
        ++count;
        auto item = BaseItemData::CreateBaseItem<BaseItemData>(ItemTable::kItem, std::get<1>(*link));
        engine::Component* icon = item ? GameManager::CreateEquipmentOrItemIcon(BaseItemView::Of(item)) : nullptr;
        if (!icon) continue;
        if (auto* equip = dynamic_cast<ItemEquip*>(icon)) {
            equip->SetClickEnable(false);
        } else if (auto* plain = dynamic_cast<ItemNormal*>(icon)) {
            plain->SetClickEnable(false);
            plain->SetCountShow(false);
        }
        engine::GameObject* go = icon->gameObject();
        // The name lets a caller find its own icons among other children later, as
        // ActivityUIControl::Refresh does before it refills.
        if (!iconName.empty()) go->SetName(iconName);
        go->transform()->SetParent(parent, false);
        // Position and scale are relative to the parent, so they are set after the move under it.
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalScale({scale, scale, scale});
        if (made) made->emplace_back(go);
    }
    return count;
}

bool CheckActivityBundle(std::uint32_t activityId, std::function<void()> action) {
    // Every activity uses this one stage index in the download dialog.
    static constexpr int kActivityStageIndex = 2000;
    std::vector<std::string> missing;
    switch (activityId) {
        case 6:
            missing = AssetDelivery::Get().MissingBundlesOfBossRushStage(0);
            break;
        case 0:
        case 1:
        case 2:
        case 4:
        case 5:
        case 7:
        case 9:
        case 8:
        case 11:
            missing = AssetDelivery::Get().MissingBundlesOfActivityStage(static_cast<int>(activityId));
            break;
        // Ids without a case, such as 3 and 10, need no bundles, so their action runs at once.
        default:
            break;
    }
    return RunWhenBundlesPresent(kActivityStageIndex, std::move(missing), std::move(action));
}

// False means only that the action has not run yet. It may run later from the dialog, or not at
// all when the download fails, so whatever it captures must cope with its owner being gone by
// then.
bool RunWhenBundlesPresent(int stageIndex, std::vector<std::string> missing, std::function<void()> action) {
    if (missing.empty()) {
        if (action) action();
        return true;
    }
    UI_Tips_StartGame_Download::OpenOrContinue(stageIndex, std::move(missing), [action = std::move(action)](bool ok) {
        if (ok && action) action();
    });
    return false;
}

std::string MovieTicketCountText(int count) {
    const char* colour = count < 1 ? "<color=#FF0000>{0}</color>" : "<color=#FFDF04>{0}</color>";
    // The "/1" is added outside the colour tag: a count of 3 gives a gold 3 followed by "/1" in
    // the label's own colour.
    return FillFormat(colour, std::to_string(count)) + "/1";
}

void ShowVideoOrTicket(engine::Component* videoIcon, engine::Component* ticketIcon, engine::Text* ticketNum,
                       int count) {
    if (videoIcon) UI_WindowBase::SetShown(videoIcon, count < 1);
    if (ticketIcon) UI_WindowBase::SetShown(ticketIcon, count >= 1);
    // Below one the number keeps its old text.
    if (count >= 1 && ticketNum) ticketNum->SetText(std::to_string(count));
}

bool ShowHeldSweep(bool done, const engine::Ref<engine::Button>& start, const engine::Ref<engine::Button>& buy,
                   const engine::Ref<engine::Button>& sweep, const engine::Ref<engine::Button>& claim,
                   const engine::Ref<engine::Slider>& slider) {
    // All five controls are set on every call, so the result does not depend on what was shown
    // before.
    UI_WindowBase::SetShown(start, false);
    UI_WindowBase::SetShown(buy, false);
    UI_WindowBase::SetShown(sweep, false);
    UI_WindowBase::SetShown(claim, done);
    UI_WindowBase::SetShown(slider, !done);
    return !done;
}

}  // namespace game
