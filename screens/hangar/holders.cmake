# Holder classes of the hangar screens; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_SelectPlane.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Btn_PlaneItemSAComponent=screens/hangar/Btn_PlaneItemSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Hangar/Btn_PlaneItem.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_GetNewPlane.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Plane_Upgrade.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Bg_StatusSAComponent=screens/hangar/Bg_StatusSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Hangar/Bg_Status.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_PlayerInfo.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        UI_Base=ui/UI_Base.h
        PlaneItemSAComponent=screens/hangar/PlaneItemSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_SelectAvatar.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        AvatarItemSAComponent=screens/hangar/AvatarItemSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Hangar/PlaneItem.json
            res/UI/Hangar/AvatarItem.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_TalentUpgraded.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Pages/Page_Talent.json
  CLASS_SUFFIX SAComponent
  TYPES Talent_ItemSAComponent=screens/hangar/Talent_ItemSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Hangar/Talent_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Handbook.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES UI_EventExtend=ui/extenders/UI_EventExtend.h
        Handbook_Equip_ItemSAComponent=screens/hangar/Handbook_Equip_ItemSAComponent.h
        Handbook_Skill_ItemSAComponent=screens/hangar/Handbook_Skill_ItemSAComponent.h
        Handbook_Desc_Equip_ItemSAComponent=screens/hangar/Handbook_Desc_Equip_ItemSAComponent.h
        Handbook_Desc_Skill_ItemSAComponent=screens/hangar/Handbook_Desc_Skill_ItemSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Hangar/Handbook_Equip_Item.json
            res/UI/Hangar/Handbook_Desc_Equip_Item.json
            res/UI/Hangar/Handbook_Skill_Item.json
            res/UI/Hangar/Handbook_Desc_Skill_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
