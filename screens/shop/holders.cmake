# Holder classes of the timed chest windows; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_UnlockChest.json
            res/UI/Windows/UI_OpenTimeLimitBox.json
            res/UI/Windows/UI_Tips_ChestSlotFilled.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Chest_UnlockSAComponent=screens/shop/ChestPanels.h
        Chest_UnlockTokenSAComponent=screens/shop/ChestPanels.h
        Chest_QueueSAComponent=screens/shop/ChestPanels.h
        Chest_UnlockNowSAComponent=screens/shop/ChestPanels.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Endless_OpenChest.json
            res/UI/Windows/UI_Expedition_OpenChest.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
  NAMESPACE game)
# The chest, wheel and lottery screens.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_OpenChest.json
            res/UI/Windows/UI_ChestRate_Popup.json
            res/UI/Windows/UI_MainShop_ChestEquip_Claim.json
            res/UI/Windows/UI_MainShop_Epicbox_Rule.json
            res/UI/Windows/UI_Tips_MainShop_EpicChest.json
            res/UI/Windows/UI_GemWheel.json
            res/UI/Windows/UI_LuckyWheel.json
            res/UI/Windows/UI_LuckyChest.json
            res/UI/Windows/UI_LuckyChest_RewardContent.json
            res/UI/Windows/UI_LuckyChest_Reset_Hint.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES OpenOnceSAComponent=screens/shop/OpenOnceSAComponent.h
        OpenTenSAComponent=screens/shop/OpenTenSAComponent.h
        UI_EventExtend=ui/extenders/UI_EventExtend.h
        Chest_ItemSAComponent=screens/shop/LuckyChestWidgets.h
        RewardItemSAComponent=screens/shop/LuckyChestWidgets.h
        EquipItemSAComponent=screens/shop/LuckyChestWidgets.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Shop/OpenOnce.json
            res/UI/Shop/OpenTen.json
            res/UI/Shop/ChestBlock.json
            res/UI/Shop/Icon_OpenCountChest.json
            res/UI/Shop/ItemEpicEquip.json
            res/UI/Shop/Chest_Item.json
            res/UI/Shop/RewardItem.json
            res/UI/Shop/EquipItem.json
  CLASS_SUFFIX SAComponent
  TYPES Icon_OpenCountChestSAComponent=screens/shop/EpicBoxWidgets.h
        ItemEpicEquipSAComponent=screens/shop/EpicBoxWidgets.h
  NAMESPACE game)
# The epic lottery's widgets and window.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Shop/LootEpic_Wheel_Item.json
            res/UI/Shop/GrandReward.json
            res/UI/Shop/WheelReward.json
            res/UI/Shop/Icon_TurnChest.json
            res/UI/Shop/LootTicket_Item.json
            res/UI/Shop/Panel_LootTicket.json
            res/UI/Shop/Panel_GetReward.json
  CLASS_SUFFIX SAComponent
  TYPES LootTicket_ItemSAComponent=screens/shop/LootTicket_ItemSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_OfferGift_LootEpic.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES LootEpic_Wheel_ItemSAComponent=screens/shop/LootEpicWidgets.h
        GrandRewardSAComponent=screens/shop/LootEpicWidgets.h
        WheelRewardSAComponent=screens/shop/LootEpicWidgets.h
        Icon_TurnChestSAComponent=screens/shop/LootEpicWidgets.h
        Panel_LootTicketSAComponent=screens/shop/LootEpicWidgets.h
        Panel_GetRewardSAComponent=screens/shop/Panel_GetRewardSAComponent.h
  NAMESPACE game)
