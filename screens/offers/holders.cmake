# Holder classes of the shop and offer screens; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Tips_SpendGem.json
            res/UI/Windows/UI_LackShop_Gem.json
            res/UI/Windows/UI_LackShop_Coin.json
            res/UI/Windows/UI_CoinLack_Popup.json
            res/UI/Windows/UI_Video_AdOrTickets.json
            res/UI/Windows/UI_Tips_VideoTicket_Lack.json
            res/UI/Windows/UI_BuyEnergy_Popup.json
            res/UI/Windows/UI_Activity_BuyPlayTime.json
            res/UI/Windows/UI_InGame_Shop.json
            res/UI/Windows/UI_Vip.json
            res/UI/Windows/UI_Vip_RemoveVideo.json
            res/UI/Windows/UI_LoyaltyCard.json
            res/UI/Windows/UI_LoyaltyCard_CN.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Btn_BuyGem_LackShopSAComponent=screens/offers/ShopRows.h
        Btn_BuyCoin_LackShop_VideoSAComponent=screens/offers/ShopRows.h
        Btn_BuyGem_GameSAComponent=screens/offers/ShopRows.h
        Btn_BuyCoin_GameSAComponent=screens/offers/ShopRows.h
        Btn_BuyLoyaltyCard_LackShopSAComponent=screens/offers/ShopRows.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pages/Page_Shop.json
  CLASS_SUFFIX SAComponent
  TYPES Btn_BuyGemSAComponent=screens/offers/ShopRows.h
        Btn_BuyCoinSAComponent=screens/offers/ShopRows.h
        Daily_ItemSAComponent=screens/offers/ShopRows.h
        Btn_BuyLoyaltyCardSAComponent=screens/offers/ShopRows.h
        ChestSlotsSAComponent=screens/shop/ChestSlots.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_SpecialGift_Popup.json
            res/UI/Windows/UI_OfferGift_SpecialGift_Comet.json
            res/UI/Windows/UI_SpecialGift2.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_OfferGift_SuperValue.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_OfferGift_FighterPack.json
            res/UI/Windows/UI_OfferGift_FighterPack_Dark.json
            res/UI/Windows/UI_OfferGift_FighterPack_Light.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_OfferGift_FighterPack_All.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Token.json
            res/UI/Windows/UI_TokenBuy_Popup.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Bg_Reward_ItemSAComponent=screens/offers/BattlePassRows.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_OfferGift_LevelUp.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        LevelFundScrollController=ui/widgets/LevelFundScrollController.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_OfferGift_Shop.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
  NAMESPACE game)
