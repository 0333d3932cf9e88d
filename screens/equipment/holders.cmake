# Holder classes of the equipment screens; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Equip_Dismantle_Popup.json
            res/UI/Windows/UI_Equip_Popup.json
            res/UI/Windows/UI_Equip_Forge_Pop.json
            res/UI/Windows/UI_Equip_Forge.json
            res/UI/Windows/UI_ForgeAll_Popup.json
            res/UI/Windows/UI_Material_Popup.json
            res/UI/Windows/UI_AllStats.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Info_Item_Forge_LevelSAComponent=screens/equipment/ForgeResultRows.h
        Info_Item_Forge_BaseSAComponent=screens/equipment/ForgeResultRows.h
        Info_Item_Forge_NewSAComponent=screens/equipment/ForgeResultRows.h
        Info_Item_Fail_LevelSAComponent=screens/equipment/ForgeResultRows.h
        Info_Item_Fail_BaseSAComponent=screens/equipment/ForgeResultRows.h
        Info_Item_Fail_NewSAComponent=screens/equipment/ForgeResultRows.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pages/Page_Equip.json
  CLASS_SUFFIX SAComponent
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        UI_EventDrugExtend=ui/extenders/UI_EventDrugExtend.h
        ExcahngePanelSAComponent=screens/equipment/ExcahngePanelSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Forge/Evolution_Item.json
            res/UI/Forge/Info_Item_Forge_Level.json
            res/UI/Forge/Info_Item_Forge_Base.json
            res/UI/Forge/Info_Item_Forge_New.json
            res/UI/Forge/Info_Item_Fail_Level.json
            res/UI/Forge/Info_Item_Fail_Base.json
            res/UI/Forge/Info_Item_Fail_New.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
