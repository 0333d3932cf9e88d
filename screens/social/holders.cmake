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
        LadderPass_HollowBlockSAComponent=screens/social/LadderPass_HollowBlockSAComponent.h
        PB_LadderPass_HollowBlockSAComponent=screens/social/PB_LadderPass_HollowBlockSAComponent.h
        Panel_Rule_PvpMenuSAComponent=screens/social/Panel_Rule_PvpMenuSAComponent.h
        Panel_Rule_FriendlySAComponent=screens/social/Panel_Rule_FriendlySAComponent.h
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
# The win-count pass's progress block, of the PvP menu and the pass window.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pvp/LadderPass_HollowBlock.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
# The stake button of the chat's PvP tab.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pvp/Btn_Bet_Item.json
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
            res/UI/Chat/Bg_ChatGift_Item.json
  CLASS_SUFFIX SAComponent
  TYPES EmojiText=ui/widgets/EmojiText.h
  NAMESPACE game)
# The mailbox's row and panels, the notice line; then the mailbox and the switch-login notice.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Mail/Mail_Item.json
            res/UI/Mail/Panel_Mail_Inbox.json
            res/UI/Mail/Panel_Mail_Text.json
            res/UI/Mail/Panel_Mail_Reward.json
            res/UI/Notice/Notice.json
  CLASS_SUFFIX SAComponent
  TYPES Mail_ItemSAComponent=screens/social/Mail_ItemSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Mail.json
            res/UI/Windows/UI_SwitchLogin_Notice.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Panel_Mail_InboxSAComponent=screens/social/Panel_Mail_InboxSAComponent.h
        Panel_Mail_TextSAComponent=screens/social/Panel_Mail_TextSAComponent.h
        Panel_Mail_RewardSAComponent=screens/social/Panel_Mail_RewardSAComponent.h
  NAMESPACE game)
