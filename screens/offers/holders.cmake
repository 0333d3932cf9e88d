# Holder classes of the shop and offer screens; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Tips_SpendGem.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pages/Page_Shop.json
  CLASS_SUFFIX SAComponent
  TYPES Btn_BuyGemSAComponent=screens/offers/ShopRows.h
        Btn_BuyCoinSAComponent=screens/offers/ShopRows.h
        Daily_ItemSAComponent=screens/offers/ShopRows.h
  NAMESPACE game)
