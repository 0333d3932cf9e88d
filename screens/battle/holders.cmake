# Holder classes of the battle screens, and of the play page and the resume offer; the hand-written classes
# derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_GameOver.json
            res/UI/Windows/UI_ResumeGame.json
            res/UI/Windows/UI_InGame.json
            res/UI/Windows/UI_Revive.json
            res/UI/Windows/UI_BossWarning.json
            res/UI/Windows/UI_SelectSkill.json
            res/UI/Windows/UI_Pause.json
            res/UI/Windows/UI_Tips_QuitStage.json
            res/UI/Windows/UI_Dialog.json
            res/UI/Windows/UI_WaveShow.json
            res/UI/Windows/UI_LevelUp_Reward.json
            res/UI/Windows/UI_Tips_MySkill.json
            res/UI/Windows/UI_CollectItem.json
            res/UI/Windows/UI_ExpLack_Popup.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pages/Page_Play.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
# Stage selection, the new chapter, sweeps and the bounty board.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_SelectStage.json
            res/UI/Windows/UI_StageUnlocked.json
            res/UI/Windows/UI_Sweep_SelectPlane.json
            res/UI/Windows/UI_Sweep_Over.json
            res/UI/Windows/UI_FormationCruise.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES TListView=ui/widgets/TListView.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pages/Stage.json
            res/UI/Pages/Img_Stage.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
