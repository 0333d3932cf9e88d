# Holder classes of the mode, task and reward screens; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Tasks/DailyTaskItem.json
            res/UI/Tasks/WeeklyTaskItem.json
            res/UI/Tasks/Icon_ActivityChest.json
            res/UI/Tasks/DailyItem.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Task_Popup.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        DailyTaskItemSAComponent=screens/modes/TaskRows.h
        WeeklyTaskItemSAComponent=screens/modes/TaskRows.h
        Icon_ActivityChestSAComponent=screens/modes/TaskRows.h
        Icon_RewardSAComponent=ui/widgets/Icon_RewardSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Task_Achievement.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES AchievementScrollController=ui/widgets/AchievementScrollController.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Tasks/Plane_TimeBonus_Item_Stage.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_TimeReward.json
            res/UI/Windows/UI_Tips_TimeReward.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Plane_TimeBonus_Item_StageSAComponent=screens/modes/TimeRewardRows.h
        Plane_TimeBonus_Item_PlaneSAComponent=screens/modes/TimeRewardRows.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Tasks/Bg_TaskNovic.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_TaskNovice.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Bg_TaskNovicSAComponent=screens/modes/UI_TaskNovice.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_TimingLogin.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        TimingLogin_SupplySAComponent=screens/offers/DailySupplyWindows.h
  NAMESPACE game)
