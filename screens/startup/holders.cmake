# Holder classes of the start-up and main menu windows; the hand-written classes derive from them.
include(${PROJECT_SOURCE_DIR}/tools/ui_codegen/UiCodegen.cmake)
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_SplashPre.json
            res/UI/Windows/UI_SplashPre_CN.json
            res/UI/Windows/UI_Splash.json
            res/UI/Windows/UI_Loading.json
            res/UI/Windows/UI_LoadingSkelo.json
            res/UI/Windows/UI_MainMenu.json
            res/UI/Windows/UI_Rating.json
            res/UI/Windows/UI_DeleteSave.json
            res/UI/Windows/UI_Setting.json
            res/UI/Windows/UI_Notice_Popup.json
            res/UI/Windows/UI_Tips_ExitGame.json
            res/UI/Windows/UI_Tips_DynamicQuality.json
            res/UI/Windows/UI_Feedback.json
            res/UI/Windows/UI_SaveGame.json
            res/UI/Windows/UI_Tips_StartGame_Download.json
            res/UI/Windows/UI_Tips_Download_Error.json
            res/UI/Windows/UI_Tips_PreDownloading.json
            res/UI/Windows/UI_Tips_Network_Connect.json
            res/UI/Windows/UI_Tips_Network_Error.json
            res/UI/Windows/UI_Tips_Switch_Account.json
            res/UI/Windows/UI_Tips_SyncData.json
            res/UI/Windows/UI_VersionPrompt.json
            res/UI/Windows/UI_SLTS_12Plus.json
            res/UI/Windows/UI_Tips_ReLogin_CN.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
game_generate_ui_holders(screens
  TEMPLATES res/UI/SaveGame/Cloud_Data.json
            res/UI/SaveGame/Device_Data.json
            res/UI/SaveGame/Panel_SaveWarning_Cloud.json
            res/UI/SaveGame/Panel_SaveWarning_Device.json
            res/UI/SaveGame/Panel_SaveWarning_Success.json
            res/UI/SaveGame/Panel_SaveWarning_Failed.json
            res/UI/Setting/Page_Setting.json
            res/UI/Setting/Page_Language.json
            res/UI/Pages/Topbar.json
  CLASS_SUFFIX SAComponent
  NAMESPACE game)
# The module-unlock pop-up and the second main menu.
game_generate_ui_holders(screens
  TEMPLATES res/UI/Windows/UI_Main_SkillEquip_Unlock.json
            res/UI/Windows/UI_MainMenu2.json
  BASE game::UI_WindowBase
  BASE_INCLUDE ui/UI_WindowBase.h
  NAMESPACE game)
