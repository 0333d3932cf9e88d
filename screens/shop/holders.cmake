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
