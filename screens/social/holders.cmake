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
  NAMESPACE game)
# The leaderboard rows.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Ranking/Btn_RankBg.json
            res/UI/Ranking/Btn_RankBg_IllegalZone.json
            res/UI/Ranking/Btn_RankBg_Endless.json
            res/UI/Ranking/Btn_RankBg_BossRush.json
            res/UI/Ranking/Btn_RankBg_Stage.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
# The chat window, its gift window and their rows.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Chat_Channel.json
            res/UI/Windows/UI_Chat_Gift.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Chat/ChatDialog_Others.json
            res/UI/Chat/ChatDialog_Oneself.json
            res/UI/Chat/ChatDialog_Notice.json
            res/UI/Chat/Btn_Emoji_Item.json
            res/UI/Chat/Btn_Bet_Item.json
            res/UI/Chat/Bg_ChatGift_Item.json
  CLASS_SUFFIX SAComponent
  TYPES EmojiText=ui/widgets/EmojiText.h
  NAMESPACE game)
