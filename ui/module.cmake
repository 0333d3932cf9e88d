game_module(gameui
  DIRS ui ui/actions ui/extenders ui/tutorial ui/links ui/widgets
  DEPS engine engine_ui engine_tween engine_anim framework framework_sdk
  # The data-asset fuzz target reads every asset type the packaged content names, sound clips included.
  TEST_DEPS engine_audio)

# Holder classes of the shared windows and widgets with named children; the hand-written classes derive from
# them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(gameui
  TEMPLATES res/UI/Windows/UI_GotItem.json
            res/UI/Windows/UI_GotItem_HaveDesc.json
            res/UI/Windows/UI_Tips_Common.json
            res/UI/Windows/UI_Tips_Common_MoveUp.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
game_generate_ui_holders(gameui
  TEMPLATES res/UI/Widgets/Icon_Reward.json
            res/UI/Widgets/Btn_Info.json
            res/UI/Widgets/Panel_Rule.json
            res/UI/Widgets/Bg_Lock_Tips.json
            res/UI/Widgets/TotalReward_GrandReward.json
            res/UI/Widgets/NewPlane.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(gameui
  TEMPLATES res/UI/Widgets/AchievementDifctCell.json
            res/UI/Widgets/AchievementLockCell.json
            res/UI/Widgets/EvolutionCell.json
            res/UI/Widgets/LevelFundCell.json
  BASE engine::RecyclingCellView
  BASE_INCLUDE platform/ui/RecyclingScroller.h
  NAMESPACE game)
game_generate_ui_holders(gameui
  TEMPLATES res/UI/Widgets/AchievementTaskCell.json
            res/UI/Widgets/PvpRankRewardCell.json
  BASE game::RewardCellBase
  BASE_INCLUDE ui/widgets/RewardCellBase.h
  NAMESPACE game)
game_generate_ui_holders(gameui
  TEMPLATES res/UI/Widgets/TopMenu.json
  NAMESPACE game)
# Modules and tests that include a hand-written window class reach its generated base too.
target_include_directories(gameui PUBLIC ${PROJECT_BINARY_DIR}/generated)
