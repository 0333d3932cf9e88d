/*
 * Gives the refresh bus one spelling for each group name, so that a mistyped constant fails to
 * compile where a mistyped literal would go unnoticed. The constants are what callers pass when
 * they register or raise. The kAll table lists the same groups again with the side or sides that
 * use them, which makes the set something code can walk through. Nothing in the language ties the
 * two lists together, so a group that is added, renamed or removed needs the change in both.
 */
#pragma once

#include <string_view>

// The groups of the window manager's refresh bus (UI_Manager::RegisterRefreshEvent, FireRefreshEvent,
// RefreshBus::Raise). A group is matched by its exact text and an unknown one is silently empty: name groups by
// these constants, and a group added to the game is added here.
namespace game::RefreshGroups {

// Each name is k followed by the group's text, with kDefault the one exception in case. The list
// is sorted without regard to case, an underscore coming before letters. These are arrays, so they
// still convert to const char*, std::string or string_view: kCheckOpen takes 10 characters with
// its terminator and reads as a view of 9. Being inline, each is one object across all source
// files that include this header.
inline constexpr char kActive_Btn[] = "Active_Btn";
inline constexpr char kAtkSkillGoTo[] = "AtkSkillGoTo";
inline constexpr char kAvatar_Change[] = "Avatar_Change";
// Capitals throughout, and case counts in the match: "Back_End_Refresh" would be another group.
inline constexpr char kBACK_END_REFRESH[] = "BACK_END_REFRESH";
inline constexpr char kChangeGoldOrDiamond[] = "ChangeGoldOrDiamond";
// Marked eRegisteredOnly in kAll, so by that table a handler on this group has no raiser to wait
// for. Once something raises it, its mark must become eBoth.
inline constexpr char kChat_Channel_More_ShowAndHide[] = "Chat_Channel_More_ShowAndHide";
// Also eRegisteredOnly, and separate from the group above: the shared "Chat" does not link them.
inline constexpr char kChatEnable[] = "ChatEnable";
inline constexpr char kCheckActivityItemsUnlock[] = "CheckActivityItemsUnlock";
inline constexpr char kCheckChristmasData[] = "CheckChristmasData";
// Not the same group as kRefreshCustomGift, though both end in CustomGift. A handler that must
// answer to both has to register twice.
inline constexpr char kCheckCustomGift[] = "CheckCustomGift";
inline constexpr char kCheckDailyGift_Refresh[] = "CheckDailyGift_Refresh";
inline constexpr char kCheckDailySignedNewPlaneTips[] = "CheckDailySignedNewPlaneTips";
inline constexpr char kCheckDynamicOffers[] = "CheckDynamicOffers";
inline constexpr char kCheckEpicLotto[] = "CheckEpicLotto";
inline constexpr char kCheckGemWheel[] = "CheckGemWheel";
// Marked eRaisedOnly: the table records a raiser and no listener, so the raise has no effect on
// any handler. Adding the first listener means changing the mark to eBoth.
inline constexpr char kCheckHorseRaceLamp[] = "CheckHorseRaceLamp";
inline constexpr char kCheckLuckyChest[] = "CheckLuckyChest";
inline constexpr char kCheckLuckyEpicBoxData[] = "CheckLuckyEpicBoxData";
// The lower-case m is part of the text. Tidying it in the string alone would cut off any code that
// still uses the present spelling as a literal.
inline constexpr char kCheckmTotalPayData[] = "CheckmTotalPayData";
inline constexpr char kCheckOpen[] = "CheckOpen";
inline constexpr char kCheckPaymentKAC_Refresh[] = "CheckPaymentKAC_Refresh";
inline constexpr char kCheckSpringFestivalData[] = "CheckSpringFestivalData";
inline constexpr char kCheckSuperValueGift_Refresh[] = "CheckSuperValueGift_Refresh";
inline constexpr char kCheckTotalPayMark[] = "CheckTotalPayMark";
// The ChestBox_ prefix groups these four for the reader only. Raising "ChestBox" reaches none of
// them, because there is no matching by prefix; each must be raised by its full name.
inline constexpr char kChestBox_BoxFlyToEmail[] = "ChestBox_BoxFlyToEmail";
inline constexpr char kChestBox_CheckOnQueue[] = "ChestBox_CheckOnQueue";
inline constexpr char kChestBox_RefreshBoxState[] = "ChestBox_RefreshBoxState";
inline constexpr char kChestBox_RemoveClickTips[] = "ChestBox_RemoveClickTips";
inline constexpr char kChristmasRedeemMore[] = "ChristmasRedeemMore";
inline constexpr char kChristmasRefreshState[] = "ChristmasRefreshState";
inline constexpr char kCloseSaveWarning[] = "CloseSaveWarning";
inline constexpr char kCompleted_Dailytask[] = "Completed_Dailytask";
inline constexpr char kCompleted_Weektask[] = "Completed_Weektask";
inline constexpr char kConsume_Stamina[] = "Consume_Stamina";
// Spelt "Eipc", as are kRefreshCountEipcBoxState and kShowCountEipcBoxAwards, while
// kCheckEpicLotto and kLootEpic_RefreshTickets have "Epic". A search for one spelling misses the
// groups with the other.
inline constexpr char kCountEipcBoxSelectAwardEquip[] = "CountEipcBoxSelectAwardEquip";
inline constexpr char kCreateSelfSkill[] = "CreateSelfSkill";
inline constexpr char kDailyReward_Signed[] = "DailyReward_Signed";
// The one constant whose text differs from its name after the k: the text starts with a small d.
// Writing "Default" by hand would therefore name another group.
inline constexpr char kDefault[] = "default";
inline constexpr char kEquipmentDataChangeTip[] = "EquipmentDataChangeTip";
inline constexpr char kEvolution_Todo[] = "Evolution_Todo";
inline constexpr char kExpeditionModeRefreshUI[] = "ExpeditionModeRefreshUI";
// Hide and Pop are two groups, not one group with a flag. A listener that shows and hides the same
// thing registers for both, as with the GrandRewards_Info pair below.
inline constexpr char kExpRewards_Info_Hide[] = "ExpRewards_Info_Hide";
inline constexpr char kExpRewards_Info_Pop[] = "ExpRewards_Info_Pop";
inline constexpr char kGetPvpSkillShow[] = "GetPvpSkillShow";
inline constexpr char kGetSkillShow[] = "GetSkillShow";
inline constexpr char kGrandRewards_Info_Hide[] = "GrandRewards_Info_Hide";
inline constexpr char kGrandRewards_Info_Pop[] = "GrandRewards_Info_Pop";
inline constexpr char kHideBossScore[] = "HideBossScore";
// Despite holding both Hide and Show this is a single group, so its name does not tell a listener
// which of the two is wanted. It is marked eRaisedOnly.
inline constexpr char kHideShowSignInWithApple[] = "HideShowSignInWithApple";
// Marked eRegisteredOnly. Code that waits for this group alone gets no call as long as that mark
// is true.
inline constexpr char kLoginSuccess[] = "LoginSuccess";
inline constexpr char kLootEpic_RefreshTickets[] = "LootEpic_RefreshTickets";
// Shares its prefix with kLuckyChest_SelectEquip, but kCheckLuckyChest carries the words in
// another order. Sorting by name therefore puts related groups far apart; search for the middle of
// a name, not its start.
inline constexpr char kLuckyChest_ReqReward[] = "LuckyChest_ReqReward";
inline constexpr char kLuckyChest_SelectEquip[] = "LuckyChest_SelectEquip";
inline constexpr char kNimboSdk_RefreshChargePriceInfo[] = "NimboSdk_RefreshChargePriceInfo";
// "Page_Play" has an underscore here and in the four groups that follow, whereas
// kPagePlay_CheckFirstPayMarkHint has none. Both spellings are in use, so copy the constant and do
// not build the text from a prefix.
inline constexpr char kPage_Play_CheckMainTaskTips[] = "Page_Play_CheckMainTaskTips";
inline constexpr char kPage_Play_CheckTaskTips[] = "Page_Play_CheckTaskTips";
inline constexpr char kPage_Play_CheckTimeReward[] = "Page_Play_CheckTimeReward";
inline constexpr char kPage_Play_CheckToBattle[] = "Page_Play_CheckToBattle";
inline constexpr char kPage_Play_RefreshPassTips[] = "Page_Play_RefreshPassTips";
inline constexpr char kPagePlay_CheckFirstPayMarkHint[] = "PagePlay_CheckFirstPayMarkHint";
inline constexpr char kPause_Skill_Info_Show[] = "Pause_Skill_Info_Show";
inline constexpr char kPayedLevelFund[] = "PayedLevelFund";
// PaymentListener does not register for this group. An owner that must also react to a failed
// payment needs a registration of its own besides Listen.
inline constexpr char kPaymentResultFailed[] = "PaymentResultFailed";
// The group both PaymentListener::Listen forms register for. The payload is free text to a
// PayloadHandler, but a KindHandler needs it to be a pay id in digits, such as "12"; other text
// reaches that handler as pay id 0. Whoever raises the group should keep to that form.
inline constexpr char kPaymentResultWithPayload[] = "PaymentResultWithPayload";
inline constexpr char kPlaneUpgrade[] = "PlaneUpgrade";
// Marked eRaisedOnly, unlike kPlayerEvent below, which has both sides.
inline constexpr char kPlayer_Revived[] = "Player_Revived";
inline constexpr char kPlayerEvent[] = "PlayerEvent";
// Written "PVP" here and in the next group, but "Pvp" in kPvpMenu_RefreshPassTips,
// kGetPvpSkillShow, kShowPvpGo and kUI_PvpBattlePass_RefreshUI. The two are different texts to the
// bus.
inline constexpr char kPVP_GetAllRankRewards[] = "PVP_GetAllRankRewards";
inline constexpr char kPVP_RefreshRankScoreInfo[] = "PVP_RefreshRankScoreInfo";
inline constexpr char kPvpMenu_RefreshPassTips[] = "PvpMenu_RefreshPassTips";
inline constexpr char kRandLevelUp[] = "RandLevelUp";
// Has an underscore after Refresh, which sorts it ahead of the long run of Refresh names. It is
// also distinct from kAvatar_Change, so raising one does not call the listeners of the other.
inline constexpr char kRefresh_Avatar_Icon[] = "Refresh_Avatar_Icon";
inline constexpr char kRefreshActivities[] = "RefreshActivities";
inline constexpr char kRefreshActivityLevelItem[] = "RefreshActivityLevelItem";
inline constexpr char kRefreshActivityUnlockHint[] = "RefreshActivityUnlockHint";
inline constexpr char kRefreshBattlePass[] = "RefreshBattlePass";
// Marked eRegisteredOnly, while its neighbour kRefreshBossScore has both sides. Raising the score
// group does not bring the time up to date.
inline constexpr char kRefreshBossRushTime[] = "RefreshBossRushTime";
inline constexpr char kRefreshBossScore[] = "RefreshBossScore";
inline constexpr char kRefreshBtnUI[] = "RefreshBtnUI";
inline constexpr char kRefreshCountEipcBoxState[] = "RefreshCountEipcBoxState";
inline constexpr char kRefreshCustomGift[] = "RefreshCustomGift";
inline constexpr char kRefreshDropInfo[] = "RefreshDropInfo";
inline constexpr char kRefreshEndlessTimes[] = "RefreshEndlessTimes";
inline constexpr char kRefreshEnterLevelHint[] = "RefreshEnterLevelHint";
inline constexpr char kRefreshEquipTips[] = "RefreshEquipTips";
inline constexpr char kRefreshExpNumShow[] = "RefreshExpNumShow";
inline constexpr char kRefreshFbLogin[] = "RefreshFbLogin";
inline constexpr char kRefreshFighterPackAndSuperValuePack[] = "RefreshFighterPackAndSuperValuePack";
inline constexpr char kRefreshHadSendBountyMission[] = "RefreshHadSendBountyMission";
inline constexpr char kRefreshItemDataShow[] = "RefreshItemDataShow";
inline constexpr char kRefreshLevelFundMark[] = "RefreshLevelFundMark";
inline constexpr char kRefreshMailList[] = "RefreshMailList";
inline constexpr char kRefreshMailTips[] = "RefreshMailTips";
inline constexpr char kRefreshMainMenuActive[] = "RefreshMainMenuActive";
inline constexpr char kRefreshMaterialPlane[] = "RefreshMaterialPlane";
inline constexpr char kRefreshMonthCard[] = "RefreshMonthCard";
inline constexpr char kRefreshMovieTicket[] = "RefreshMovieTicket";
inline constexpr char kRefreshPageShop[] = "RefreshPageShop";
// Marked eRegisteredOnly. The suffix is plain text: nothing in this header limits the group to one
// platform, and the constant exists in every build.
inline constexpr char kRefreshPlaneInfo_IOS[] = "RefreshPlaneInfo_IOS";
inline constexpr char kRefreshPlayerControlTime[] = "RefreshPlayerControlTime";
inline constexpr char kRefreshPlayerMoveSlowTime[] = "RefreshPlayerMoveSlowTime";
inline constexpr char kRefreshRank[] = "RefreshRank";
inline constexpr char kRefreshScore[] = "RefreshScore";
inline constexpr char kRefreshSelfRank[] = "RefreshSelfRank";
inline constexpr char kRefreshShow_AD[] = "RefreshShow_AD";
inline constexpr char kRefreshStageBgShow[] = "RefreshStageBgShow";
inline constexpr char kRefreshStageIndex[] = "RefreshStageIndex";
inline constexpr char kRefreshSweepShowUI[] = "RefreshSweepShowUI";
inline constexpr char kRefreshTalentPage[] = "RefreshTalentPage";
inline constexpr char kRefreshTimeChestBox[] = "RefreshTimeChestBox";
inline constexpr char kRefreshTimingLogin[] = "RefreshTimingLogin";
// The text ends in "Upgrand"; other groups have "Upgrade" or "UpGrade". Keep the letters as they
// are unless every user of the text changes with them.
inline constexpr char kRefreshUpgrand[] = "RefreshUpgrand";
// Marked eRaisedOnly. The mail groups kRefreshMailList and kRefreshMailTips do have listeners, and
// a raise of this one does not reach them.
inline constexpr char kRefreshViewedEmails[] = "RefreshViewedEmails";
inline constexpr char kResetDailyInfo[] = "ResetDailyInfo";
inline constexpr char kResetWeekInfo[] = "ResetWeekInfo";
inline constexpr char kSaveCallback[] = "SaveCallback";
inline constexpr char kSaveFinish[] = "SaveFinish";
inline constexpr char kSelectStage_Skill_Info_Show[] = "SelectStage_Skill_Info_Show";
// In use on both sides, unlike kShieldAllTouch next to it, which is eRegisteredOnly. Code that
// wants listeners of the touch group to act cannot rely on raising this one.
inline constexpr char kShieldAllInput[] = "ShieldAllInput";
inline constexpr char kShieldAllTouch[] = "ShieldAllTouch";
inline constexpr char kShockMainMenu[] = "ShockMainMenu";
inline constexpr char kShopDodot[] = "ShopDodot";
inline constexpr char kShowBlindEffect[] = "ShowBlindEffect";
inline constexpr char kShowCountEipcBoxAwards[] = "ShowCountEipcBoxAwards";
inline constexpr char kShowOrHideInGameSkip[] = "ShowOrHideInGameSkip";
inline constexpr char kShowOrHideMainMenu[] = "ShowOrHideMainMenu";
inline constexpr char kShowPvpGo[] = "ShowPvpGo";
inline constexpr char kShowSaveWarning[] = "ShowSaveWarning";
inline constexpr char kSignedGotPlane[] = "SignedGotPlane";
inline constexpr char kSpringFestivalRedeemMore[] = "SpringFestivalRedeemMore";
inline constexpr char kSpringFestivalRefreshState[] = "SpringFestivalRefreshState";
inline constexpr char kStageUnlocked_Skill_Info_Show[] = "StageUnlocked_Skill_Info_Show";
inline constexpr char kTalent_Des_Pop[] = "Talent_Des_Pop";
// The first of nine Task_ groups, each raised separately. Daily, weekly and main tasks have their
// own refresh groups, so a change that touches all three needs three raises.
inline constexpr char kTask_CheckAllDailyTaskExpGot[] = "Task_CheckAllDailyTaskExpGot";
inline constexpr char kTask_CheckAllWeekTaskActOver[] = "Task_CheckAllWeekTaskActOver";
inline constexpr char kTask_CloseTaskPopUp[] = "Task_CloseTaskPopUp";
inline constexpr char kTask_GetAllAchievement[] = "Task_GetAllAchievement";
inline constexpr char kTask_OpenEvent[] = "Task_OpenEvent";
inline constexpr char kTask_RefreshDailyTaskInfo[] = "Task_RefreshDailyTaskInfo";
inline constexpr char kTask_RefreshMainTaskInfo[] = "Task_RefreshMainTaskInfo";
inline constexpr char kTask_RefreshWeekTaskInfo[] = "Task_RefreshWeekTaskInfo";
// Spelt "Sheil", where kShieldAllInput and kShieldAllTouch have "Shield"; a search for the latter
// does not find it.
inline constexpr char kTask_SheilEvent[] = "Task_SheilEvent";
inline constexpr char kTimeRewardCollected[] = "TimeRewardCollected";
inline constexpr char kTip_MySkills_Skill_Info_Show[] = "Tip_MySkills_Skill_Info_Show";
// "TopBar" with a capital B, against "Topbar" in kTopbar_SkipToPage. Since case counts, swapping
// the prefixes would give two texts that match no constant here.
inline constexpr char kTopBar_RefreshRankInfo[] = "TopBar_RefreshRankInfo";
inline constexpr char kTopbar_SkipToPage[] = "Topbar_SkipToPage";
inline constexpr char kUI_PvpBattlePass_RefreshUI[] = "UI_PvpBattlePass_RefreshUI";
inline constexpr char kUI_ShowBountyMissionRedPoint[] = "UI_ShowBountyMissionRedPoint";
// Marked eRegisteredOnly; of the UI_ groups it is the only one without both sides.
inline constexpr char kUI_TalentUpgraded_Cancel[] = "UI_TalentUpgraded_Cancel";
inline constexpr char kUI_Token_RefreshUI[] = "UI_Token_RefreshUI";
inline constexpr char kUI_UnlockChest_Exit[] = "UI_UnlockChest_Exit";
// Ends in "BoosHP", while kUpdateBattleUI_ShowOrHideBossHP has "BossHP". They are two groups, so
// changing a value and changing visibility are separate raises.
inline constexpr char kUpdateBattleUI_BoosHP[] = "UpdateBattleUI_BoosHP";
inline constexpr char kUpdateBattleUI_ExpCount[] = "UpdateBattleUI_ExpCount";
inline constexpr char kUpdateBattleUI_ExpStatusChanged[] = "UpdateBattleUI_ExpStatusChanged";
inline constexpr char kUpdateBattleUI_GoldAndExp[] = "UpdateBattleUI_GoldAndExp";
inline constexpr char kUpdateBattleUI_ShowOrHideBossHP[] = "UpdateBattleUI_ShowOrHideBossHP";
inline constexpr char kUpdateBattleUI_Wave[] = "UpdateBattleUI_Wave";
// A complete group in its own right, not a parent of the three UpdateEquipUI_ groups below.
// Raising it leaves their listeners uncalled, and raising one of them leaves its listeners
// uncalled.
inline constexpr char kUpdateEquipUI[] = "UpdateEquipUI";
inline constexpr char kUpdateEquipUI_ExchangeEquip[] = "UpdateEquipUI_ExchangeEquip";
inline constexpr char kUpdateEquipUI_LoadEquip[] = "UpdateEquipUI_LoadEquip";
inline constexpr char kUpdateEquipUI_RefreshPlane[] = "UpdateEquipUI_RefreshPlane";
inline constexpr char kUpdateForceOrRecastUIState[] = "UpdateForceOrRecastUIState";
// Marked eRaisedOnly, the last in sorted order of the five groups with that mark.
inline constexpr char kUpdatePlayerRebornTime[] = "UpdatePlayerRebornTime";
inline constexpr char kUpdateShopUI_RefreshKeyCount[] = "UpdateShopUI_RefreshKeyCount";
inline constexpr char kUpdateShopUI_ScrollTo[] = "UpdateShopUI_ScrollTo";
// Capital G, which makes it differ from "UpgradeTalent" for the bus.
inline constexpr char kUpGradeTalent[] = "UpGradeTalent";
// "WordBoss" here and in kWordBossRefreshUI, but "WorldBoss" in kWorldBossRedeemMore. The
// difference of one letter is part of the names, so a shared prefix cannot be used to find all
// three.
inline constexpr char kWordBossConversionUI[] = "WordBossConversionUI";
inline constexpr char kWordBossRefreshUI[] = "WordBossRefreshUI";
inline constexpr char kWorldBossRedeemMore[] = "WorldBossRedeemMore";

// Whether a group is raised, listened to, or both; a group one side only is marked, so a test can hold it.
enum class Use { eBoth, eRegisteredOnly, eRaisedOnly };

// One row of kAll. It owns no text: name only points at the characters, which is sound for the
// constants above because they last for the whole run. A view of a temporary string would dangle.
struct Group {
    std::string_view name;
    // States how the game uses the group and must be kept up by hand. This header does not check
    // it, and registering or raising a group does not change it.
    Use use;
};

// Rows follow the order of the constants, so comparing the two lists side by side shows a gap. A
// constant without a row still compiles and works as a group name, but a walk over this table
// would not see it. The array takes its length from the rows, so adding one needs no count to be
// changed. When a group gains its second side, or loses one, its mark here has to change too.
inline constexpr Group kAll[] = {
    {kActive_Btn, Use::eBoth},
    {kAtkSkillGoTo, Use::eBoth},
    {kAvatar_Change, Use::eBoth},
    {kBACK_END_REFRESH, Use::eBoth},
    {kChangeGoldOrDiamond, Use::eBoth},
    {kChat_Channel_More_ShowAndHide, Use::eRegisteredOnly},
    {kChatEnable, Use::eRegisteredOnly},
    {kCheckActivityItemsUnlock, Use::eBoth},
    {kCheckChristmasData, Use::eBoth},
    {kCheckCustomGift, Use::eBoth},
    {kCheckDailyGift_Refresh, Use::eBoth},
    {kCheckDailySignedNewPlaneTips, Use::eBoth},
    {kCheckDynamicOffers, Use::eBoth},
    {kCheckEpicLotto, Use::eBoth},
    {kCheckGemWheel, Use::eBoth},
    {kCheckHorseRaceLamp, Use::eRaisedOnly},
    {kCheckLuckyChest, Use::eBoth},
    {kCheckLuckyEpicBoxData, Use::eBoth},
    {kCheckmTotalPayData, Use::eBoth},
    {kCheckOpen, Use::eBoth},
    {kCheckPaymentKAC_Refresh, Use::eBoth},
    {kCheckSpringFestivalData, Use::eBoth},
    {kCheckSuperValueGift_Refresh, Use::eBoth},
    {kCheckTotalPayMark, Use::eBoth},
    {kChestBox_BoxFlyToEmail, Use::eBoth},
    {kChestBox_CheckOnQueue, Use::eBoth},
    {kChestBox_RefreshBoxState, Use::eBoth},
    {kChestBox_RemoveClickTips, Use::eBoth},
    {kChristmasRedeemMore, Use::eBoth},
    {kChristmasRefreshState, Use::eBoth},
    {kCloseSaveWarning, Use::eBoth},
    {kCompleted_Dailytask, Use::eBoth},
    {kCompleted_Weektask, Use::eBoth},
    {kConsume_Stamina, Use::eBoth},
    {kCountEipcBoxSelectAwardEquip, Use::eBoth},
    {kCreateSelfSkill, Use::eBoth},
    {kDailyReward_Signed, Use::eBoth},
    {kDefault, Use::eBoth},
    {kEquipmentDataChangeTip, Use::eBoth},
    {kEvolution_Todo, Use::eBoth},
    {kExpeditionModeRefreshUI, Use::eBoth},
    {kExpRewards_Info_Hide, Use::eBoth},
    {kExpRewards_Info_Pop, Use::eBoth},
    {kGetPvpSkillShow, Use::eBoth},
    {kGetSkillShow, Use::eBoth},
    {kGrandRewards_Info_Hide, Use::eBoth},
    {kGrandRewards_Info_Pop, Use::eBoth},
    {kHideBossScore, Use::eBoth},
    {kHideShowSignInWithApple, Use::eRaisedOnly},
    {kLoginSuccess, Use::eRegisteredOnly},
    {kLootEpic_RefreshTickets, Use::eBoth},
    {kLuckyChest_ReqReward, Use::eBoth},
    {kLuckyChest_SelectEquip, Use::eBoth},
    {kNimboSdk_RefreshChargePriceInfo, Use::eBoth},
    {kPage_Play_CheckMainTaskTips, Use::eBoth},
    {kPage_Play_CheckTaskTips, Use::eBoth},
    {kPage_Play_CheckTimeReward, Use::eBoth},
    {kPage_Play_CheckToBattle, Use::eBoth},
    {kPage_Play_RefreshPassTips, Use::eBoth},
    {kPagePlay_CheckFirstPayMarkHint, Use::eBoth},
    {kPause_Skill_Info_Show, Use::eBoth},
    {kPayedLevelFund, Use::eBoth},
    {kPaymentResultFailed, Use::eBoth},
    {kPaymentResultWithPayload, Use::eBoth},
    {kPlaneUpgrade, Use::eBoth},
    {kPlayer_Revived, Use::eRaisedOnly},
    {kPlayerEvent, Use::eBoth},
    {kPVP_GetAllRankRewards, Use::eBoth},
    {kPVP_RefreshRankScoreInfo, Use::eBoth},
    {kPvpMenu_RefreshPassTips, Use::eBoth},
    {kRandLevelUp, Use::eBoth},
    {kRefresh_Avatar_Icon, Use::eBoth},
    {kRefreshActivities, Use::eBoth},
    {kRefreshActivityLevelItem, Use::eBoth},
    {kRefreshActivityUnlockHint, Use::eBoth},
    {kRefreshBattlePass, Use::eBoth},
    {kRefreshBossRushTime, Use::eRegisteredOnly},
    {kRefreshBossScore, Use::eBoth},
    {kRefreshBtnUI, Use::eBoth},
    {kRefreshCountEipcBoxState, Use::eBoth},
    {kRefreshCustomGift, Use::eBoth},
    {kRefreshDropInfo, Use::eBoth},
    {kRefreshEndlessTimes, Use::eBoth},
    {kRefreshEnterLevelHint, Use::eBoth},
    {kRefreshEquipTips, Use::eBoth},
    {kRefreshExpNumShow, Use::eBoth},
    {kRefreshFbLogin, Use::eBoth},
    {kRefreshFighterPackAndSuperValuePack, Use::eBoth},
    {kRefreshHadSendBountyMission, Use::eBoth},
    {kRefreshItemDataShow, Use::eBoth},
    {kRefreshLevelFundMark, Use::eBoth},
    {kRefreshMailList, Use::eBoth},
    {kRefreshMailTips, Use::eBoth},
    {kRefreshMainMenuActive, Use::eBoth},
    {kRefreshMaterialPlane, Use::eBoth},
    {kRefreshMonthCard, Use::eBoth},
    {kRefreshMovieTicket, Use::eBoth},
    {kRefreshPageShop, Use::eBoth},
    {kRefreshPlaneInfo_IOS, Use::eRegisteredOnly},
    {kRefreshPlayerControlTime, Use::eBoth},
    {kRefreshPlayerMoveSlowTime, Use::eBoth},
    {kRefreshRank, Use::eBoth},
    {kRefreshScore, Use::eBoth},
    {kRefreshSelfRank, Use::eBoth},
    {kRefreshShow_AD, Use::eBoth},
    {kRefreshStageBgShow, Use::eBoth},
    {kRefreshStageIndex, Use::eBoth},
    {kRefreshSweepShowUI, Use::eBoth},
    {kRefreshTalentPage, Use::eBoth},
    {kRefreshTimeChestBox, Use::eBoth},
    {kRefreshTimingLogin, Use::eBoth},
    {kRefreshUpgrand, Use::eBoth},
    {kRefreshViewedEmails, Use::eRaisedOnly},
    {kResetDailyInfo, Use::eBoth},
    {kResetWeekInfo, Use::eBoth},
    {kSaveCallback, Use::eBoth},
    {kSaveFinish, Use::eBoth},
    {kSelectStage_Skill_Info_Show, Use::eBoth},
    {kShieldAllInput, Use::eBoth},
    {kShieldAllTouch, Use::eRegisteredOnly},
    {kShockMainMenu, Use::eBoth},
    {kShopDodot, Use::eBoth},
    {kShowBlindEffect, Use::eBoth},
    {kShowCountEipcBoxAwards, Use::eBoth},
    {kShowOrHideInGameSkip, Use::eBoth},
    {kShowOrHideMainMenu, Use::eBoth},
    {kShowPvpGo, Use::eBoth},
    {kShowSaveWarning, Use::eBoth},
    {kSignedGotPlane, Use::eBoth},
    {kSpringFestivalRedeemMore, Use::eBoth},
    {kSpringFestivalRefreshState, Use::eBoth},
    {kStageUnlocked_Skill_Info_Show, Use::eBoth},
    {kTalent_Des_Pop, Use::eBoth},
    {kTask_CheckAllDailyTaskExpGot, Use::eBoth},
    {kTask_CheckAllWeekTaskActOver, Use::eBoth},
    {kTask_CloseTaskPopUp, Use::eBoth},
    {kTask_GetAllAchievement, Use::eBoth},
    {kTask_OpenEvent, Use::eBoth},
    {kTask_RefreshDailyTaskInfo, Use::eBoth},
    {kTask_RefreshMainTaskInfo, Use::eBoth},
    {kTask_RefreshWeekTaskInfo, Use::eBoth},
    {kTask_SheilEvent, Use::eBoth},
    {kTimeRewardCollected, Use::eBoth},
    {kTip_MySkills_Skill_Info_Show, Use::eBoth},
    {kTopBar_RefreshRankInfo, Use::eBoth},
    {kTopbar_SkipToPage, Use::eBoth},
    {kUI_PvpBattlePass_RefreshUI, Use::eBoth},
    {kUI_ShowBountyMissionRedPoint, Use::eBoth},
    {kUI_TalentUpgraded_Cancel, Use::eRegisteredOnly},
    {kUI_Token_RefreshUI, Use::eBoth},
    {kUI_UnlockChest_Exit, Use::eBoth},
    {kUpdateBattleUI_BoosHP, Use::eBoth},
    {kUpdateBattleUI_ExpCount, Use::eBoth},
    {kUpdateBattleUI_ExpStatusChanged, Use::eBoth},
    {kUpdateBattleUI_GoldAndExp, Use::eBoth},
    {kUpdateBattleUI_ShowOrHideBossHP, Use::eBoth},
    {kUpdateBattleUI_Wave, Use::eBoth},
    {kUpdateEquipUI, Use::eBoth},
    {kUpdateEquipUI_ExchangeEquip, Use::eBoth},
    {kUpdateEquipUI_LoadEquip, Use::eBoth},
    {kUpdateEquipUI_RefreshPlane, Use::eBoth},
    {kUpdateForceOrRecastUIState, Use::eBoth},
    {kUpdatePlayerRebornTime, Use::eRaisedOnly},
    {kUpdateShopUI_RefreshKeyCount, Use::eBoth},
    {kUpdateShopUI_ScrollTo, Use::eBoth},
    {kUpGradeTalent, Use::eBoth},
    {kWordBossConversionUI, Use::eBoth},
    {kWordBossRefreshUI, Use::eBoth},
    {kWorldBossRedeemMore, Use::eBoth},
};

}  // namespace game::RefreshGroups
