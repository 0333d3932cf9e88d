/*
 * Draws the illegal-zone map and keeps its countdown current. The activity has to be set before
 * Init, which captures the label formats, walks the level chain in the activity-level table and
 * places one cell on each map point. Update then rewrites the remaining time about once a second.
 * The main menu is hidden while the window holds an activity and shown again when it is destroyed.
 */
#include "screens/modes/UI_IllegalZone_Main.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/items/BaseItemData.h"
#include "model/links/KeyedAssetLoader.h"
#include "model/records/SweepData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/modes/ActivityEntrySequence.h"
#include "screens/modes/ActivityShared.h"
#include "screens/modes/IllegalZone_Level_ItemSAComponent.h"
#include "screens/modes/UI_IllegalZone_Ready.h"
#include "screens/stages/UI_Sweep_SelectPlane.h"
#include "ui/UI_Manager.h"
#include "ui/widgets/WidgetSupport.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

ENGINE_REGISTER_TYPE(game::UI_IllegalZone_Main)

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

// Follows the next-level column from firstRow and returns the rows in play order. A negative next
// row is the normal end: 5 to 6 to 7 to -1 gives 5, 6, 7. A row past the table ends the chain with
// a warning and is not added, so each returned row can be used for table lookups.
std::vector<int> IllegalZoneLevelRows(std::uint32_t firstRow) {
    std::vector<int> rows;
    const VornGameData tables = BaseItemData::GetVornData();
    const auto table = VornGameDataId::GD_TYPE_Activity_Level;
    const int count = tables.GetGameDataCount(table);
    std::set<int> seen;
    for (int row = static_cast<int>(firstRow); row >= 0;) {
        if (row >= count) {
            engine::Log::Warningf("IllegalZone: level row {} is not in the activity-level table; the chain ends", row);
            break;
        }
        // A chain that loops back would never end.
        if (!seen.insert(row).second) {
            engine::Log::Warningf("IllegalZone: the level chain comes back to row {}; it ends there", row);
            break;
        }
        rows.push_back(row);
        row = tables.GetGameDataInt(table, row, VornGameDataId::GD_ID_Activity_Level_NextLevel_Int);
    }
    return rows;
}

void UI_IllegalZone_Main::Reflect(engine::TypeBuilder<UI_IllegalZone_Main>& t) {
    t.Base<UI_WindowBase>();
    t.Field("mIllegalTransPointList", &UI_IllegalZone_Main::mIllegalTransPointList);
}

// Makes room for a screen notch by the manager's offset y. The map moves down by y. The
// leaderboard loses y in height and moves down by y / 2, so with a centred pivot its top edge
// drops by y and its bottom edge stays: for y = 80 it is 80 shorter and its centre 40 lower.
void UI_IllegalZone_Main::CheckNotch() {
    GameManager* gm = LiveGameManager();
    if (!NimboSdk::Instance().HasNotch() || !gm) return;
    const float y = gm->mNotchAdaptY_;
    if (MapScrollView) {
        engine::Vector3 p = MapScrollView->localPosition();
        p.y -= y;
        MapScrollView->SetLocalPosition(p);
    }
    if (Leaderboard) {
        engine::Vector2 size = Leaderboard->sizeDelta();
        size.y -= y;
        Leaderboard->SetSizeDelta(size);
        engine::Vector3 p = Leaderboard->localPosition();
        p.y -= y / 2;
        Leaderboard->SetLocalPosition(p);
    }
}

// The labels' initial texts are format patterns, so they are read before InitUI and Update
// overwrite them with filled-in values. Without an activity the window still gets its back
// handling, but no cells are made and the main menu is left as it is.
void UI_IllegalZone_Main::Init() {
    CheckNotch();
    HostLeaderboard();
    if (Btn_Back) Btn_Back->onClick().AddListener([this] { CloseWindow(); });
    RegisterBackKey([this] { CloseWindow(); });
    mRemainNumberFormatStr_ = Text_Atitvity_PlayTime ? Text_Atitvity_PlayTime->text() : std::string();
    mRemainTimeFormatStr_ = Text_Activity_EndTime ? Text_Activity_EndTime->text() : std::string();
    if (!mActivityData) return;
    InitIllegalPoint();
    InitUI();
    if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(false);
}

// The zone's leaderboard is a template of its own, made inside its frame.
void UI_IllegalZone_Main::HostLeaderboard() {
    if (!Leaderboard) return;
    auto board = engine::Resources::Load<engine::GameObject>("UI/Ranking/Leaderboard");
    if (!board) {
        engine::Log::Warning("UI_IllegalZone_Main: the leaderboard template \"UI/Ranking/Leaderboard\" is missing");
        return;
    }
    engine::Object::Instantiate(board.get(), Leaderboard.get(), false);
}

// Each map point gets a cell, even when the chain is shorter: with 3 levels on 5 points, the cells
// at index 3 and 4 receive row -1. With 7 levels on 5 points, the last two are not drawn and the
// warning names level 6 as the first one left out.
void UI_IllegalZone_Main::InitIllegalPoint() {
    if (!mActivityData || !IllegalZone_Level_Item || !LevelGroup) return;
    const std::vector<int> rows = IllegalZoneLevelRows(mActivityData->activityid());
    const std::size_t points = mIllegalTransPointList.size();
    if (rows.size() > points)
        engine::Log::Warningf("UI_IllegalZone_Main: {} levels on {} map points; levels from {} are not drawn",
                              rows.size(), points, points + 1);
    for (std::size_t i = 0; i < points; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(IllegalZone_Level_Item->gameObject(), LevelGroup.get());
        if (!copy) continue;
        // An empty entry in the point list leaves the copy at the position it was instantiated
        // with.
        if (const auto& point = mIllegalTransPointList[i]) copy->transform()->SetLocalPosition(point->localPosition());
        copy->SetActive(true);
        if (auto* cell = copy->GetComponent<IllegalZone_Level_ItemSAComponent>())
            cell->InitWithData(mActivityData, i < rows.size() ? rows[i] : -1, static_cast<int>(i));
    }
}

void UI_IllegalZone_Main::InitUI() {
    GameManager* gm = LiveGameManager();
    if (!gm || !mActivityData) return;
    SetText(Text_Atitvity_PlayTime,
            FillFormat(mRemainNumberFormatStr_, std::to_string(ActivityEntrySequence::Tries(*gm, *mActivityData))));
}

// Works on whole intervals of over a second, as rebuilding the text each frame would be wasted
// effort. The timer restarts from zero, so any excess over the second is dropped.
void UI_IllegalZone_Main::Update() {
    if (!mActivityData) return;
    tempTime += static_cast<float>(engine::Time::deltaTime());
    if (tempTime <= 1) return;
    tempTime = 0;
    std::string remaining;
    ServerClock::GetRemainingTimeStr(mActivityData->endtime(), remaining);
    SetText(Text_Activity_EndTime, FillFormat(mRemainTimeFormatStr_, remaining));
}

void UI_IllegalZone_Main::CloseWindow() {
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

// Mirrors the condition in Init: the menu is shown again only if an activity was set, the case in
// which Init could have hidden it.
void UI_IllegalZone_Main::OnDestroy() {
    if (mActivityData)
        if (GameManager* gm = LiveGameManager()) gm->ShowOrHideMainMenu(true);
    UI_IllegalZone_Main_Generated::OnDestroy();
}

}  // namespace game
