/*
 * Gives each window name a single spelling that the compiler checks: a mistyped constant fails to
 * build, while a mistyped string would compile and match no window. A constant's text is its
 * identifier without the leading k, and kAll gathers the same texts for code that has to walk
 * through them. Everything here is a compile-time constant, so there is no state and no
 * initialisation order to respect. A new window needs its constant, its entry in kAll and its
 * registration, all with the same text.
 */
#pragma once

#include <string_view>

// The windows the game opens, closes or looks for by name, in every layer: each is a registered window
// (res/VELKData/UI_WindowRegisterData.json), and a name that is not opens nothing, silently. Sources name a window
// by its constant here (or a window class's `kName`, which is one of them), never by its text.
namespace game::WindowNames {

// Each constant is a char array, not a pointer, so sizeof counts the terminator: 24 here for 23
// characters. Comparing two such arrays with == compares addresses; turn one side into a
// std::string_view or std::string to compare the text. Being inline, each array is one object
// shared by all sources that include the header.
inline constexpr char kUI_Activity_BuyPlayTime[] = "UI_Activity_BuyPlayTime";
inline constexpr char kUI_Activity_Ready[] = "UI_Activity_Ready";
// Case is part of the name: the lower-case i in "iOS" has to match the registration, because
// FindWindow compares the strings exactly.
inline constexpr char kUI_AllBilling_iOS[] = "UI_AllBilling_iOS";
inline constexpr char kUI_AllStats[] = "UI_AllStats";
inline constexpr char kUI_BossWarning[] = "UI_BossWarning";
inline constexpr char kUI_BuyEnergy_Popup[] = "UI_BuyEnergy_Popup";
inline constexpr char kUI_Chat_Channel[] = "UI_Chat_Channel";
inline constexpr char kUI_ChestRate_Popup[] = "UI_ChestRate_Popup";
inline constexpr char kUI_CoinLack_Popup[] = "UI_CoinLack_Popup";
inline constexpr char kUI_CollectItem[] = "UI_CollectItem";
inline constexpr char kUI_ComeBack_ChestKey[] = "UI_ComeBack_ChestKey";
inline constexpr char kUI_ComeBack_Fighter[] = "UI_ComeBack_Fighter";
// The spelling "Glod" is part of the key. Changing it here alone would stop the name from matching
// an entry registered under this text.
inline constexpr char kUI_ComeBack_GlodFighter[] = "UI_ComeBack_GlodFighter";
inline constexpr char kUI_DailyReward[] = "UI_DailyReward";
inline constexpr char kUI_DeleteSave[] = "UI_DeleteSave";
inline constexpr char kUI_Dialog[] = "UI_Dialog";
inline constexpr char kUI_DynamicOffer[] = "UI_DynamicOffer";
inline constexpr char kUI_Endless_Main[] = "UI_Endless_Main";
inline constexpr char kUI_Endless_OpenChest[] = "UI_Endless_OpenChest";
inline constexpr char kUI_Endless_SelectPlane[] = "UI_Endless_SelectPlane";
inline constexpr char kUI_Endless_SelectSkill[] = "UI_Endless_SelectSkill";
inline constexpr char kUI_Equip_Dismantle_Popup[] = "UI_Equip_Dismantle_Popup";
// This text is also the beginning of the next one, "UI_Equip_Forge_Pop". Names must be compared
// whole, since a prefix test for this window would accept the other as well.
inline constexpr char kUI_Equip_Forge[] = "UI_Equip_Forge";
inline constexpr char kUI_Equip_Forge_Pop[] = "UI_Equip_Forge_Pop";
inline constexpr char kUI_Equip_Popup[] = "UI_Equip_Popup";
// The constants are in byte order, where capitals come before lower-case letters: "UI_ExpLack"
// precedes "UI_Expedition" because L is 0x4C and e is 0x65. An editor's case-insensitive sort
// would swap them.
inline constexpr char kUI_ExpLack_Popup[] = "UI_ExpLack_Popup";
inline constexpr char kUI_Expedition_Difficulty[] = "UI_Expedition_Difficulty";
inline constexpr char kUI_Expedition_Main[] = "UI_Expedition_Main";
inline constexpr char kUI_Expedition_OpenChest[] = "UI_Expedition_OpenChest";
inline constexpr char kUI_Expedition_QA[] = "UI_Expedition_QA";
inline constexpr char kUI_Expedition_RestTips[] = "UI_Expedition_RestTips";
inline constexpr char kUI_Expedition_Reward[] = "UI_Expedition_Reward";
inline constexpr char kUI_Expedition_Rule[] = "UI_Expedition_Rule";
inline constexpr char kUI_Expedition_Start[] = "UI_Expedition_Start";
inline constexpr char kUI_Expedition_WaitResurrection[] = "UI_Expedition_WaitResurrection";
inline constexpr char kUI_Feedback[] = "UI_Feedback";
inline constexpr char kUI_ForgeAll_Popup[] = "UI_ForgeAll_Popup";
inline constexpr char kUI_FormationCruise[] = "UI_FormationCruise";
inline constexpr char kUI_GameOver[] = "UI_GameOver";
inline constexpr char kUI_GemWheel[] = "UI_GemWheel";
inline constexpr char kUI_GetNewPlane[] = "UI_GetNewPlane";
inline constexpr char kUI_GotItem[] = "UI_GotItem";
inline constexpr char kUI_GotItem_HaveDesc[] = "UI_GotItem_HaveDesc";
inline constexpr char kUI_Handbook[] = "UI_Handbook";
inline constexpr char kUI_Holiday_ChineseNewYear[] = "UI_Holiday_ChineseNewYear";
inline constexpr char kUI_Holiday_Christmas[] = "UI_Holiday_Christmas";
inline constexpr char kUI_IllegalZone_Main[] = "UI_IllegalZone_Main";
inline constexpr char kUI_IllegalZone_Ready[] = "UI_IllegalZone_Ready";
// Three names nest here: "UI_InGame" begins "UI_InGame_Shop", which in turn begins
// "UI_InGame_Shop_Exp". Each is a separate key, and opening or closing one by name says nothing
// about the other two.
inline constexpr char kUI_InGame[] = "UI_InGame";
inline constexpr char kUI_InGame_Shop[] = "UI_InGame_Shop";
inline constexpr char kUI_InGame_Shop_Exp[] = "UI_InGame_Shop_Exp";
inline constexpr char kUI_LackShop_Coin[] = "UI_LackShop_Coin";
inline constexpr char kUI_LackShop_Gem[] = "UI_LackShop_Gem";
inline constexpr char kUI_LevelUp_Reward[] = "UI_LevelUp_Reward";
inline constexpr char kUI_Loading[] = "UI_Loading";
inline constexpr char kUI_LoadingSkelo[] = "UI_LoadingSkelo";
// The plain name and the one ending in "_CN" are two independent keys. Nothing here picks between
// them, so the code that opens the window has to choose the constant.
inline constexpr char kUI_LoyaltyCard[] = "UI_LoyaltyCard";
inline constexpr char kUI_LoyaltyCard_CN[] = "UI_LoyaltyCard_CN";
inline constexpr char kUI_LuckyChest[] = "UI_LuckyChest";
inline constexpr char kUI_LuckyChest_Reset_Hint[] = "UI_LuckyChest_Reset_Hint";
inline constexpr char kUI_LuckyChest_RewardContent[] = "UI_LuckyChest_RewardContent";
inline constexpr char kUI_LuckyWheel[] = "UI_LuckyWheel";
inline constexpr char kUI_Mail[] = "UI_Mail";
inline constexpr char kUI_MainMenu[] = "UI_MainMenu";
inline constexpr char kUI_MainShop_ChestEquip_Claim[] = "UI_MainShop_ChestEquip_Claim";
inline constexpr char kUI_MainShop_Epicbox_Rule[] = "UI_MainShop_Epicbox_Rule";
// Comes after the "UI_MainShop" names because the underscore, 0x5F, sorts after the capital S,
// 0x53.
inline constexpr char kUI_Main_SkillEquip_Unlock[] = "UI_Main_SkillEquip_Unlock";
inline constexpr char kUI_Material_Popup[] = "UI_Material_Popup";
inline constexpr char kUI_Notice_Popup[] = "UI_Notice_Popup";
inline constexpr char kUI_OfferGift_Custom[] = "UI_OfferGift_Custom";
inline constexpr char kUI_OfferGift_Custom_Selected[] = "UI_OfferGift_Custom_Selected";
// The three names below extend this one with "_All", "_Dark" and "_Light", so a search by prefix
// for this text would find four windows instead of one.
inline constexpr char kUI_OfferGift_FighterPack[] = "UI_OfferGift_FighterPack";
inline constexpr char kUI_OfferGift_FighterPack_All[] = "UI_OfferGift_FighterPack_All";
inline constexpr char kUI_OfferGift_FighterPack_Dark[] = "UI_OfferGift_FighterPack_Dark";
inline constexpr char kUI_OfferGift_FighterPack_Light[] = "UI_OfferGift_FighterPack_Light";
inline constexpr char kUI_OfferGift_LegendReappear[] = "UI_OfferGift_LegendReappear";
// Not to be confused with kUI_LevelUp_Reward: the two share the words "LevelUp" but are different
// keys.
inline constexpr char kUI_OfferGift_LevelUp[] = "UI_OfferGift_LevelUp";
inline constexpr char kUI_OfferGift_LootEpic[] = "UI_OfferGift_LootEpic";
inline constexpr char kUI_OfferGift_PerfectEpic[] = "UI_OfferGift_PerfectEpic";
inline constexpr char kUI_OfferGift_Shop[] = "UI_OfferGift_Shop";
inline constexpr char kUI_OfferGift_SpecialGift_Comet[] = "UI_OfferGift_SpecialGift_Comet";
inline constexpr char kUI_OfferGift_SuperValue[] = "UI_OfferGift_SuperValue";
inline constexpr char kUI_OfferGift_TotalPay[] = "UI_OfferGift_TotalPay";
inline constexpr char kUI_OfferGift_UpgradeMaterial_Equip[] = "UI_OfferGift_UpgradeMaterial_Equip";
inline constexpr char kUI_OfferGift_UpgradeMaterial_Plane[] = "UI_OfferGift_UpgradeMaterial_Plane";
inline constexpr char kUI_OfferGift_YouNeed[] = "UI_OfferGift_YouNeed";
inline constexpr char kUI_OpenChest[] = "UI_OpenChest";
inline constexpr char kUI_OpenTimeLimitBox[] = "UI_OpenTimeLimitBox";
inline constexpr char kUI_Pause[] = "UI_Pause";
inline constexpr char kUI_Plane_Upgrade[] = "UI_Plane_Upgrade";
inline constexpr char kUI_PlayerInfo[] = "UI_PlayerInfo";
inline constexpr char kUI_ProvingGround_LevelInfo[] = "UI_ProvingGround_LevelInfo";
inline constexpr char kUI_ProvingGround_Main[] = "UI_ProvingGround_Main";
inline constexpr char kUI_PvpBattlePass[] = "UI_PvpBattlePass";
inline constexpr char kUI_PvpEnd[] = "UI_PvpEnd";
inline constexpr char kUI_PvpFriendlyMatch[] = "UI_PvpFriendlyMatch";
inline constexpr char kUI_PvpMatch[] = "UI_PvpMatch";
inline constexpr char kUI_PvpMenu[] = "UI_PvpMenu";
inline constexpr char kUI_PvpReward[] = "UI_PvpReward";
inline constexpr char kUI_Ranking[] = "UI_Ranking";
inline constexpr char kUI_Rating[] = "UI_Rating";
inline constexpr char kUI_RedeemCode_Popup[] = "UI_RedeemCode_Popup";
inline constexpr char kUI_ResumeGame[] = "UI_ResumeGame";
inline constexpr char kUI_Revive[] = "UI_Revive";
// The capital L, 0x4C, puts this before "UI_SaveGame", whose a is 0x61.
inline constexpr char kUI_SLTS_12Plus[] = "UI_SLTS_12Plus";
inline constexpr char kUI_SaveGame[] = "UI_SaveGame";
inline constexpr char kUI_SelectAvatar[] = "UI_SelectAvatar";
inline constexpr char kUI_SelectPlane[] = "UI_SelectPlane";
inline constexpr char kUI_SelectSkill[] = "UI_SelectSkill";
inline constexpr char kUI_SelectStage[] = "UI_SelectStage";
inline constexpr char kUI_Setting[] = "UI_Setting";
// The digit 2, 0x32, sorts before the underscore, so this precedes "UI_SpecialGift_Popup". Neither
// of the two is a prefix of the other.
inline constexpr char kUI_SpecialGift2[] = "UI_SpecialGift2";
inline constexpr char kUI_SpecialGift_Popup[] = "UI_SpecialGift_Popup";
// Another nested group: this text begins "UI_SplashPre", which begins "UI_SplashPre_CN". Code that
// tests for one of them needs the full name.
inline constexpr char kUI_Splash[] = "UI_Splash";
inline constexpr char kUI_SplashPre[] = "UI_SplashPre";
inline constexpr char kUI_SplashPre_CN[] = "UI_SplashPre_CN";
inline constexpr char kUI_StageUnlocked[] = "UI_StageUnlocked";
inline constexpr char kUI_Supply[] = "UI_Supply";
inline constexpr char kUI_Sweep_Over[] = "UI_Sweep_Over";
inline constexpr char kUI_Sweep_SelectPlane[] = "UI_Sweep_SelectPlane";
inline constexpr char kUI_SwitchLogin_Notice[] = "UI_SwitchLogin_Notice";
inline constexpr char kUI_TalentUpgraded[] = "UI_TalentUpgraded";
inline constexpr char kUI_TaskNovice[] = "UI_TaskNovice";
inline constexpr char kUI_Task_Achievement[] = "UI_Task_Achievement";
inline constexpr char kUI_Task_Popup[] = "UI_Task_Popup";
// "UI_Tips_TimeReward" further down is a different key; leaving out "Tips_" yields another valid
// constant, so the compiler cannot catch that mix-up.
inline constexpr char kUI_TimeReward[] = "UI_TimeReward";
inline constexpr char kUI_TimingLogin[] = "UI_TimingLogin";
inline constexpr char kUI_Tips_ChestSlotFilled[] = "UI_Tips_ChestSlotFilled";
// Also the beginning of "UI_Tips_Common_MoveUp", which is a key of its own.
inline constexpr char kUI_Tips_Common[] = "UI_Tips_Common";
inline constexpr char kUI_Tips_Common_MoveUp[] = "UI_Tips_Common_MoveUp";
inline constexpr char kUI_Tips_Download_Error[] = "UI_Tips_Download_Error";
inline constexpr char kUI_Tips_DynamicQuality[] = "UI_Tips_DynamicQuality";
// The text equals the name of the class UI_Tips_ExitGame, whose cancel button closes the dialog
// and whose confirm button quits the application. The compiler does not tie the two together, so
// renaming the class leaves this text as it was.
inline constexpr char kUI_Tips_ExitGame[] = "UI_Tips_ExitGame";
inline constexpr char kUI_Tips_MainShop_EpicChest[] = "UI_Tips_MainShop_EpicChest";
inline constexpr char kUI_Tips_MySkill[] = "UI_Tips_MySkill";
inline constexpr char kUI_Tips_Network_Connect[] = "UI_Tips_Network_Connect";
inline constexpr char kUI_Tips_Network_Error[] = "UI_Tips_Network_Error";
inline constexpr char kUI_Tips_PreDownloading[] = "UI_Tips_PreDownloading";
inline constexpr char kUI_Tips_QuitStage[] = "UI_Tips_QuitStage";
inline constexpr char kUI_Tips_SpendGem[] = "UI_Tips_SpendGem";
inline constexpr char kUI_Tips_StartGame_Download[] = "UI_Tips_StartGame_Download";
inline constexpr char kUI_Tips_Switch_Account[] = "UI_Tips_Switch_Account";
inline constexpr char kUI_Tips_TimeReward[] = "UI_Tips_TimeReward";
inline constexpr char kUI_Tips_VideoTicket_Lack[] = "UI_Tips_VideoTicket_Lack";
// Begins "UI_TokenBuy_Popup" too, with no underscore after the shared part, so even a prefix test
// that splits at underscores has to look at the whole segment.
inline constexpr char kUI_Token[] = "UI_Token";
inline constexpr char kUI_TokenBuy_Popup[] = "UI_TokenBuy_Popup";
inline constexpr char kUI_Tutorial_Control[] = "UI_Tutorial_Control";
inline constexpr char kUI_Tutorial_Stage3[] = "UI_Tutorial_Stage3";
inline constexpr char kUI_UnlockChest[] = "UI_UnlockChest";
inline constexpr char kUI_VersionPrompt[] = "UI_VersionPrompt";
inline constexpr char kUI_Video_AdOrTickets[] = "UI_Video_AdOrTickets";
// A short text that also begins "UI_Vip_RemoveVideo"; compare it whole.
inline constexpr char kUI_Vip[] = "UI_Vip";
inline constexpr char kUI_Vip_RemoveVideo[] = "UI_Vip_RemoveVideo";
inline constexpr char kUI_WaveShow[] = "UI_WaveShow";
inline constexpr char kUI_WonderfulActivity[] = "UI_WonderfulActivity";
inline constexpr char kUI_WorldBoss[] = "UI_WorldBoss";

// Lists the constants above in the same order, one entry for each. The compiler does not check
// that: a constant left out here still builds, and is simply missed by code that walks the array,
// while a duplicate would be visited twice. The array takes its size from the list, so there is no
// count to update. Each view gets its length from the text without the terminator, 23 for the
// first entry, and points into a constant with static storage, so a copied view stays valid for
// the whole run.
inline constexpr std::string_view kAll[] = {
    kUI_Activity_BuyPlayTime,
    kUI_Activity_Ready,
    kUI_AllBilling_iOS,
    kUI_AllStats,
    kUI_BossWarning,
    kUI_BuyEnergy_Popup,
    kUI_Chat_Channel,
    kUI_ChestRate_Popup,
    kUI_CoinLack_Popup,
    kUI_CollectItem,
    kUI_ComeBack_ChestKey,
    kUI_ComeBack_Fighter,
    kUI_ComeBack_GlodFighter,
    kUI_DailyReward,
    kUI_DeleteSave,
    kUI_Dialog,
    kUI_DynamicOffer,
    kUI_Endless_Main,
    kUI_Endless_OpenChest,
    kUI_Endless_SelectPlane,
    kUI_Endless_SelectSkill,
    kUI_Equip_Dismantle_Popup,
    kUI_Equip_Forge,
    kUI_Equip_Forge_Pop,
    kUI_Equip_Popup,
    kUI_ExpLack_Popup,
    kUI_Expedition_Difficulty,
    kUI_Expedition_Main,
    kUI_Expedition_OpenChest,
    kUI_Expedition_QA,
    kUI_Expedition_RestTips,
    kUI_Expedition_Reward,
    kUI_Expedition_Rule,
    kUI_Expedition_Start,
    kUI_Expedition_WaitResurrection,
    kUI_Feedback,
    kUI_ForgeAll_Popup,
    kUI_FormationCruise,
    kUI_GameOver,
    kUI_GemWheel,
    kUI_GetNewPlane,
    kUI_GotItem,
    kUI_GotItem_HaveDesc,
    kUI_Handbook,
    kUI_Holiday_ChineseNewYear,
    kUI_Holiday_Christmas,
    kUI_IllegalZone_Main,
    kUI_IllegalZone_Ready,
    kUI_InGame,
    kUI_InGame_Shop,
    kUI_InGame_Shop_Exp,
    kUI_LackShop_Coin,
    kUI_LackShop_Gem,
    kUI_LevelUp_Reward,
    kUI_Loading,
    kUI_LoadingSkelo,
    kUI_LoyaltyCard,
    kUI_LoyaltyCard_CN,
    kUI_LuckyChest,
    kUI_LuckyChest_Reset_Hint,
    kUI_LuckyChest_RewardContent,
    kUI_LuckyWheel,
    kUI_Mail,
    kUI_MainMenu,
    kUI_MainShop_ChestEquip_Claim,
    kUI_MainShop_Epicbox_Rule,
    kUI_Main_SkillEquip_Unlock,
    kUI_Material_Popup,
    kUI_Notice_Popup,
    kUI_OfferGift_Custom,
    kUI_OfferGift_Custom_Selected,
    kUI_OfferGift_FighterPack,
    kUI_OfferGift_FighterPack_All,
    kUI_OfferGift_FighterPack_Dark,
    kUI_OfferGift_FighterPack_Light,
    kUI_OfferGift_LegendReappear,
    kUI_OfferGift_LevelUp,
    kUI_OfferGift_LootEpic,
    kUI_OfferGift_PerfectEpic,
    kUI_OfferGift_Shop,
    kUI_OfferGift_SpecialGift_Comet,
    kUI_OfferGift_SuperValue,
    kUI_OfferGift_TotalPay,
    kUI_OfferGift_UpgradeMaterial_Equip,
    kUI_OfferGift_UpgradeMaterial_Plane,
    kUI_OfferGift_YouNeed,
    kUI_OpenChest,
    kUI_OpenTimeLimitBox,
    kUI_Pause,
    kUI_Plane_Upgrade,
    kUI_PlayerInfo,
    kUI_ProvingGround_LevelInfo,
    kUI_ProvingGround_Main,
    kUI_PvpBattlePass,
    kUI_PvpEnd,
    kUI_PvpFriendlyMatch,
    kUI_PvpMatch,
    kUI_PvpMenu,
    kUI_PvpReward,
    kUI_Ranking,
    kUI_Rating,
    kUI_RedeemCode_Popup,
    kUI_ResumeGame,
    kUI_Revive,
    kUI_SLTS_12Plus,
    kUI_SaveGame,
    kUI_SelectAvatar,
    kUI_SelectPlane,
    kUI_SelectSkill,
    kUI_SelectStage,
    kUI_Setting,
    kUI_SpecialGift2,
    kUI_SpecialGift_Popup,
    kUI_Splash,
    kUI_SplashPre,
    kUI_SplashPre_CN,
    kUI_StageUnlocked,
    kUI_Supply,
    kUI_Sweep_Over,
    kUI_Sweep_SelectPlane,
    kUI_SwitchLogin_Notice,
    kUI_TalentUpgraded,
    kUI_TaskNovice,
    kUI_Task_Achievement,
    kUI_Task_Popup,
    kUI_TimeReward,
    kUI_TimingLogin,
    kUI_Tips_ChestSlotFilled,
    kUI_Tips_Common,
    kUI_Tips_Common_MoveUp,
    kUI_Tips_Download_Error,
    kUI_Tips_DynamicQuality,
    kUI_Tips_ExitGame,
    kUI_Tips_MainShop_EpicChest,
    kUI_Tips_MySkill,
    kUI_Tips_Network_Connect,
    kUI_Tips_Network_Error,
    kUI_Tips_PreDownloading,
    kUI_Tips_QuitStage,
    kUI_Tips_SpendGem,
    kUI_Tips_StartGame_Download,
    kUI_Tips_Switch_Account,
    kUI_Tips_TimeReward,
    kUI_Tips_VideoTicket_Lack,
    kUI_Token,
    kUI_TokenBuy_Popup,
    kUI_Tutorial_Control,
    kUI_Tutorial_Stage3,
    kUI_UnlockChest,
    kUI_VersionPrompt,
    kUI_Video_AdOrTickets,
    kUI_Vip,
    kUI_Vip_RemoveVideo,
    kUI_WaveShow,
    kUI_WonderfulActivity,
    kUI_WorldBoss,
};

}  // namespace game::WindowNames
