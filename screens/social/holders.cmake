# Holder classes of the social screens: PvP and the leaderboards.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_PvpEnd.json
            res/UI/Windows/UI_PvpFriendlyMatch.json
            res/UI/Windows/UI_PvpMatch.json
            res/UI/Windows/UI_PvpMenu.json
            res/UI/Windows/UI_PvpBattlePass.json
            res/UI/Windows/UI_Ranking.json
            res/UI/Windows/UI_Ranking_BossRush.json
            res/UI/Windows/UI_PvpReward.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES PB_Bg_Reward_ItemSAComponent=screens/social/PvpPassRow.h
  NAMESPACE game)
# The leaderboard rows.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Ranking/Btn_RankBg.json
            res/UI/Ranking/Btn_RankBg_IllegalZone.json
            res/UI/Ranking/Btn_RankBg_Endless.json
            res/UI/Ranking/Btn_RankBg_BossRush.json
            res/UI/Ranking/Btn_RankBg_Stage.json
            res/UI/Ranking/Leaderboard.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
# The win-count pass's level row, a widget of the pass window.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pvp/PB_Bg_Reward_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
# The stake button of the chat's PvP tab.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pvp/Btn_Bet_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
