# Holder classes of the activity screens; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pages/Page_Activity.json
  CLASS_SUFFIX SAComponent
  TYPES Bg_Lock_TipsSAComponent=ui/widgets/Bg_Lock_TipsSAComponent.h
        Bg_ActivityMap_RewardListSAComponent=screens/modes/ActivityUIControl.h
        Bg_ActivityLevel_ItemSAComponent=screens/modes/ActivityEntries.h
        Bg_Scroll_ActivityLevel_ItemSAComponent=screens/modes/ActivityEntries.h
        Bg_BossRush_ItemSAComponent=screens/modes/ActivityEntries.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Activity/Bg_ActivityLevel_Item.json
            res/UI/Activity/Bg_Scroll_ActivityLevel_Item.json
            res/UI/Activity/Bg_BossRush_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Activity_Ready.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_WorldBoss.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Panel_RuleSAComponent=ui/widgets/Panel_RuleSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_IllegalZone_Main.json
            res/UI/Windows/UI_IllegalZone_Ready.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES IllegalZone_Level_ItemSAComponent=screens/modes/IllegalZone_Level_Item.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Activity/IllegalZone_Level_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Activity/EndlessChest.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Endless_Main.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES EndlessChestSAComponent=screens/modes/EndlessChestSAComponent.h
  NAMESPACE game)
# The endless start-skill choice and plane switch.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Endless_SelectPlane.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Btn_PlaneItem_EndlessSAComponent=screens/modes/Btn_PlaneItem_EndlessSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Modes/Btn_PlaneItem_Endless.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Endless_SelectSkill.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Bg_Endless_Skill_ItemSAComponent=screens/modes/EndlessSkillCells.h
        Selected_Pos_ItemSAComponent=screens/modes/EndlessSkillCells.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Modes/Bg_Endless_Skill_Item.json
            res/UI/Modes/Selected_Pos_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
# The task, idle-reward and timed-login screens.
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
  TEMPLATES res/UI/Tasks/Icon_Stage_TimeBonus.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Tasks/Plane_TimeBonus_Item_Stage.json
  CLASS_SUFFIX SAComponent
  TYPES Icon_Stage_TimeBonusSAComponent=screens/modes/Icon_Stage_TimeBonusSAComponent.h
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
# The proving-ground tower and floor briefing, and the battle lessons.
game_generate_ui_holders(screens
  TEMPLATES res/UI/ProvingGround/ProvingGround_Level_Item.json
            res/UI/ProvingGround/Text_Buff_Desc.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_ProvingGround_Main.json
            res/UI/Windows/UI_ProvingGround_LevelInfo.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES ProvingGround_Level_ItemSAComponent=screens/modes/ProvingGround_Level_Item.h
        Text_Buff_DescSAComponent=screens/modes/Text_Buff_Desc.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Tutorial_Control.json
            res/UI/Windows/UI_Tutorial_Stage3.json
  BASE game::BattleLesson
  BASE_INCLUDE screens/modes/BattleLesson.h
  NAMESPACE game)
# The expedition map, difficulty choice, cell events and revive wait.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Modes/Expedition_Level_Item.json
            res/UI/Modes/Difficulty_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Expedition_Main.json
            res/UI/Windows/UI_Expedition_RestTips.json
            res/UI/Windows/UI_Expedition_Rule.json
            res/UI/Windows/UI_Expedition_Difficulty.json
            res/UI/Windows/UI_Expedition_Reward.json
            res/UI/Windows/UI_Expedition_Start.json
            res/UI/Windows/UI_Expedition_QA.json
            res/UI/Windows/UI_Expedition_WaitResurrection.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Expedition_Level_ItemSAComponent=screens/modes/Expedition_Level_ItemSAComponent.h
        Difficulty_ItemSAComponent=screens/modes/Difficulty_ItemSAComponent.h
  NAMESPACE game)
# The weekly sign-in.
game_generate_ui_holders(screens
  TEMPLATES res/UI/SignIn/Day_Item.json
            res/UI/SignIn/Icon_TotalReward_Chest.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_DailyReward.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Day_ItemSAComponent=screens/modes/DailyRewardCells.h
        Icon_TotalReward_ChestSAComponent=screens/modes/DailyRewardCells.h
  NAMESPACE game)
# The holiday exchanges: one window family over two templates.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Holiday_Christmas.json
            res/UI/Windows/UI_Holiday_ChineseNewYear.json
  BASE game::HolidayExchangeWindow
  BASE_INCLUDE screens/modes/HolidayExchangeWindow.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Holiday_Christmas_Redeem_ItemSAComponent=screens/offers/Exchanges.h
        Holiday_ChineseNewYear_Redeem_ItemSAComponent=screens/offers/Exchanges.h
        Btn_BuyStocking_ItemSAComponent=screens/offers/Exchanges.h
        Btn_BuyLantern_ItemSAComponent=screens/offers/Exchanges.h
  NAMESPACE game)
# The events hub.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_WonderfulActivity.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
