#pragma once

#include <string_view>

// The windows that the layers below the screens open, close or look for by name: each is a registered window
// (res/VELKData/UI_WindowRegisterData.json), and a name that is not opens nothing, silently.
namespace game::WindowNames {

inline constexpr char kUI_BossWarning[] = "UI_BossWarning";
inline constexpr char kUI_CoinLack_Popup[] = "UI_CoinLack_Popup";
inline constexpr char kUI_CollectItem[] = "UI_CollectItem";
inline constexpr char kUI_ComeBack_GlodFighter[] = "UI_ComeBack_GlodFighter";
inline constexpr char kUI_Dialog[] = "UI_Dialog";
inline constexpr char kUI_DynamicOffer[] = "UI_DynamicOffer";
inline constexpr char kUI_Endless_SelectPlane[] = "UI_Endless_SelectPlane";
inline constexpr char kUI_Endless_SelectSkill[] = "UI_Endless_SelectSkill";
inline constexpr char kUI_GameOver[] = "UI_GameOver";
inline constexpr char kUI_GemWheel[] = "UI_GemWheel";
inline constexpr char kUI_GetNewPlane[] = "UI_GetNewPlane";
inline constexpr char kUI_GotItem[] = "UI_GotItem";
inline constexpr char kUI_Holiday_ChineseNewYear[] = "UI_Holiday_ChineseNewYear";
inline constexpr char kUI_Holiday_Christmas[] = "UI_Holiday_Christmas";
inline constexpr char kUI_InGame[] = "UI_InGame";
inline constexpr char kUI_InGame_Shop_Exp[] = "UI_InGame_Shop_Exp";
inline constexpr char kUI_LackShop_Coin[] = "UI_LackShop_Coin";
inline constexpr char kUI_LackShop_Gem[] = "UI_LackShop_Gem";
inline constexpr char kUI_LoadingSkelo[] = "UI_LoadingSkelo";
inline constexpr char kUI_LoyaltyCard[] = "UI_LoyaltyCard";
inline constexpr char kUI_LoyaltyCard_CN[] = "UI_LoyaltyCard_CN";
inline constexpr char kUI_LuckyChest[] = "UI_LuckyChest";
inline constexpr char kUI_LuckyWheel[] = "UI_LuckyWheel";
inline constexpr char kUI_MainMenu[] = "UI_MainMenu";
inline constexpr char kUI_MainShop_ChestEquip_Claim[] = "UI_MainShop_ChestEquip_Claim";
inline constexpr char kUI_OfferGift_Custom[] = "UI_OfferGift_Custom";
inline constexpr char kUI_OfferGift_FighterPack[] = "UI_OfferGift_FighterPack";
inline constexpr char kUI_OfferGift_FighterPack_Dark[] = "UI_OfferGift_FighterPack_Dark";
inline constexpr char kUI_OfferGift_FighterPack_Light[] = "UI_OfferGift_FighterPack_Light";
inline constexpr char kUI_OfferGift_LegendReappear[] = "UI_OfferGift_LegendReappear";
inline constexpr char kUI_OfferGift_LootEpic[] = "UI_OfferGift_LootEpic";
inline constexpr char kUI_OfferGift_Shop[] = "UI_OfferGift_Shop";
inline constexpr char kUI_OfferGift_SuperValue[] = "UI_OfferGift_SuperValue";
inline constexpr char kUI_OfferGift_TotalPay[] = "UI_OfferGift_TotalPay";
inline constexpr char kUI_OfferGift_UpgradeMaterial_Plane[] = "UI_OfferGift_UpgradeMaterial_Plane";
inline constexpr char kUI_OfferGift_YouNeed[] = "UI_OfferGift_YouNeed";
inline constexpr char kUI_OpenTimeLimitBox[] = "UI_OpenTimeLimitBox";
inline constexpr char kUI_Pause[] = "UI_Pause";
inline constexpr char kUI_PvpEnd[] = "UI_PvpEnd";
inline constexpr char kUI_Revive[] = "UI_Revive";
inline constexpr char kUI_SaveGame[] = "UI_SaveGame";
inline constexpr char kUI_SelectSkill[] = "UI_SelectSkill";
inline constexpr char kUI_Splash[] = "UI_Splash";
inline constexpr char kUI_StageUnlocked[] = "UI_StageUnlocked";
inline constexpr char kUI_Supply[] = "UI_Supply";
inline constexpr char kUI_Sweep_Over[] = "UI_Sweep_Over";
inline constexpr char kUI_Tips_Common[] = "UI_Tips_Common";
inline constexpr char kUI_Tips_Common_MoveUp[] = "UI_Tips_Common_MoveUp";
inline constexpr char kUI_Tips_DynamicQuality[] = "UI_Tips_DynamicQuality";
inline constexpr char kUI_Tips_Network_Connect[] = "UI_Tips_Network_Connect";
inline constexpr char kUI_Tips_StartGame_Download[] = "UI_Tips_StartGame_Download";
inline constexpr char kUI_Token[] = "UI_Token";
inline constexpr char kUI_TokenBuy_Popup[] = "UI_TokenBuy_Popup";
inline constexpr char kUI_Tutorial_Control[] = "UI_Tutorial_Control";
inline constexpr char kUI_Tutorial_Stage3[] = "UI_Tutorial_Stage3";
inline constexpr char kUI_Video_AdOrTickets[] = "UI_Video_AdOrTickets";

inline constexpr std::string_view kAll[] = {
    kUI_BossWarning,
    kUI_CoinLack_Popup,
    kUI_CollectItem,
    kUI_ComeBack_GlodFighter,
    kUI_Dialog,
    kUI_DynamicOffer,
    kUI_Endless_SelectPlane,
    kUI_Endless_SelectSkill,
    kUI_GameOver,
    kUI_GemWheel,
    kUI_GetNewPlane,
    kUI_GotItem,
    kUI_Holiday_ChineseNewYear,
    kUI_Holiday_Christmas,
    kUI_InGame,
    kUI_InGame_Shop_Exp,
    kUI_LackShop_Coin,
    kUI_LackShop_Gem,
    kUI_LoadingSkelo,
    kUI_LoyaltyCard,
    kUI_LoyaltyCard_CN,
    kUI_LuckyChest,
    kUI_LuckyWheel,
    kUI_MainMenu,
    kUI_MainShop_ChestEquip_Claim,
    kUI_OfferGift_Custom,
    kUI_OfferGift_FighterPack,
    kUI_OfferGift_FighterPack_Dark,
    kUI_OfferGift_FighterPack_Light,
    kUI_OfferGift_LegendReappear,
    kUI_OfferGift_LootEpic,
    kUI_OfferGift_Shop,
    kUI_OfferGift_SuperValue,
    kUI_OfferGift_TotalPay,
    kUI_OfferGift_UpgradeMaterial_Plane,
    kUI_OfferGift_YouNeed,
    kUI_OpenTimeLimitBox,
    kUI_Pause,
    kUI_PvpEnd,
    kUI_Revive,
    kUI_SaveGame,
    kUI_SelectSkill,
    kUI_Splash,
    kUI_StageUnlocked,
    kUI_Supply,
    kUI_Sweep_Over,
    kUI_Tips_Common,
    kUI_Tips_Common_MoveUp,
    kUI_Tips_DynamicQuality,
    kUI_Tips_Network_Connect,
    kUI_Tips_StartGame_Download,
    kUI_Token,
    kUI_TokenBuy_Popup,
    kUI_Tutorial_Control,
    kUI_Tutorial_Stage3,
    kUI_Video_AdOrTickets,
};

}  // namespace game::WindowNames
