# Holder classes of the mode screens; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Endless_SelectPlane.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Btn_PlaneItem_EndlessSAComponent=screens/modes/Btn_PlaneItem_EndlessSAComponent.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Modes/Btn_PlaneItem_Endless.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Endless_SelectSkill.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  TYPES Bg_Endless_Skill_ItemSAComponent=screens/modes/EndlessSkillCells.h
        Selected_Pos_ItemSAComponent=screens/modes/EndlessSkillCells.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Modes/Bg_Endless_Skill_Item.json
            res/UI/Modes/Selected_Pos_Item.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
