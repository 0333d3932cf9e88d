/*
 * Opens the pop-up that belongs to an activity's id, then hands over what that window needs
 * through an interface obtained from WindowLink. If the link comes back null the handover is
 * skipped, and the caller is not told. The expedition has a function of its own because its window
 * also depends on the difficulty held by the manager.
 */
#include "screens/modes/ModeWindowLinks.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "protocol/Plane.pb.h"
#include "screens/links/IUI_Activity_Ready.h"
#include "screens/links/IUI_Expedition_Difficulty.h"
#include "screens/links/IUI_Expedition_Main.h"
#include "screens/links/IUI_IllegalZone_Main.h"
#include "screens/links/IUI_WorldBoss.h"
#include "screens/links/WindowLink.h"
#include "screens/modes/ActivityShared.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"

namespace game {

void OpenExpeditionWindow(const GameManager& gm, std::uint64_t endTime) {
    // Only -1 counts as not chosen; any other value, 0 included, leads to the map.
    if (gm.mCurrentDifficult_ == -1) {
        if (auto* w = WindowLink<IUI_Expedition_Difficulty>(OpenActivityPopUp(WindowNames::kUI_Expedition_Difficulty),
                                                            "Activity", "SetActivityEndTime"))
            w->SetActivityEndTime(endTime);
    } else if (auto* w = WindowLink<IUI_Expedition_Main>(OpenActivityPopUp(WindowNames::kUI_Expedition_Main),
                                                         "Activity", "SetActivityEndTime")) {
        w->SetActivityEndTime(endTime, false);
    }
}

void OpenModeWindow(const std::shared_ptr<Activity>& activity) {
    if (!activity) return;
    switch (activity->activityid()) {
        case 3:
            if (auto* w = WindowLink<IUI_IllegalZone_Main>(OpenActivityPopUp(WindowNames::kUI_IllegalZone_Main),
                                                           "Activity", "SetActivityData"))
                w->SetActivityData(activity);
            return;
        case 5:
            // Passes the activity by reference, unlike the zone map and the ready window, which
            // receive the shared pointer.
            if (auto* w =
                    WindowLink<IUI_WorldBoss>(OpenActivityPopUp(WindowNames::kUI_WorldBoss), "Activity", "OnInit"))
                w->OnInit(*activity);
            return;
        case 8:
            // The difficulty lives in the manager, so without one the expedition opens nothing.
            if (GameManager* gm = LiveGameManager()) OpenExpeditionWindow(*gm, activity->endtime());
            return;
        case 11:
            // This window is just opened; nothing of the activity is passed to it.
            OpenActivityPopUp(WindowNames::kUI_PvpMenu);
            return;
        default:
            if (auto* w = WindowLink<IUI_Activity_Ready>(OpenActivityPopUp(WindowNames::kUI_Activity_Ready), "Activity",
                                                         "InitWith"))
                w->InitWith(activity);
            return;
    }
}

}  // namespace game
