/*
 * Keeps the menu's top bar in step with the player's data and turns its buttons into windows, page
 * turns and events. Start subscribes the refresh methods to event groups and then runs them once,
 * so the bar does not wait for a first event. Between events the texts stay as last written; only
 * the stamina pass is driven by time, through Update, Tick and StaminaPass, and it works from the
 * time stamp kept in the running data. The refresh methods look the managers up at each call and
 * change nothing while these are missing.
 */
#include "screens/menu/TopbarSAComponent.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/DownloadedImageFile.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "model/ServerClock.h"
#include "model/records/AvatarData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "screens/links/WindowLink.h"
#include "screens/menu/SocialProfile.h"
#include "screens/menu/UI_MainMenu.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Base.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/widgets/HVPageView.h"
#include "ui/widgets/TopMenu.h"
#include "ui/widgets/WidgetSupport.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace game {

namespace {

constexpr float kStaminaPassSeconds = 1.0f;

engine::GameObject* OpenPopUp(const std::string& name) {
    UI_Manager* ui = UI_Manager::GetInstance();
    return ui ? ui->CreateAndAddWindowByName<engine::GameObject>(name, WidgetSupport::kPopUp,
                                                                 UI_Manager::UIAddType::eSuperposition)
              : nullptr;
}

constexpr int kMainMenuMusic = 4;
// Pages run from 0 to kPageCount - 1; SkipToPage refuses numbers outside that range.
constexpr int kPageCount = 5;
constexpr const char* kHttps = "https://";

// A count less what is still flying in.
int Shown(int count, ItemType type, const std::map<ItemType, int>& pending) {
    // With 500 gold and 120 pending the bar shows 380; a type with no entry, or an entry of 0,
    // shows the full count.
    const auto it = pending.find(type);
    return it != pending.end() && it->second != 0 ? count - it->second : count;
}

}  // namespace

void TopbarSAComponent::Start() {
    TopbarSAComponent_Generated::Start();
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        engine::GameObject* self = gameObject();
        const auto counters = [this](const std::string&) { RefreshTopInfo(); };
        ui->RegisterRefreshEvent(self, counters, RefreshGroups::kDefault);
        ui->RegisterRefreshEvent(self, counters, RefreshGroups::kChangeGoldOrDiamond);
        ui->RegisterRefreshEvent(
            self, [this](const std::string&) { RefreshRankInfo(); }, RefreshGroups::kTopBar_RefreshRankInfo);
        ui->RegisterRefreshEvent(
            self,
            [this](const std::string& spent) {
                if (Text_TMP_CostNum) Text_TMP_CostNum->SetText(spent);
                if (!ConsumeSp) return;
                // The object is switched on before its enter action is started; the cost text
                // above is set even when ConsumeSp is missing.
                ConsumeSp->SetActive(true);
                if (auto* action = ConsumeSp->GetComponent<UI_Base>()) action->RunEnterAction(false);
            },
            RefreshGroups::kConsume_Stamina);
        payments_.Listen(self, [this](const std::string&) { CheckMedalInfo(); });
        ui->RegisterRefreshEvent(
            self, [this](const std::string& page) { SkipToPage(page); }, RefreshGroups::kTopbar_SkipToPage);
        ui->RegisterRefreshEvent(
            self, [this](const std::string&) { RefreshAvatar(""); }, RefreshGroups::kRefresh_Avatar_Icon);
        ui->RegisterRefreshEvent(
            self,
            [this](const std::string&) {
                RefreshAvatar("");
                RefreshTopInfo();
            },
            RefreshGroups::kCheckOpen);
        // Unlike the two handlers above, this one passes the source on, because RefreshAvatar
        // skips reading the social profile for "isFromSetting".
        ui->RegisterRefreshEvent(
            self, [this](const std::string& source) { RefreshAvatar(source); }, RefreshGroups::kRefreshFbLogin);
    }
    if (Bg_Player) Bg_Player->onClick().AddListener([this] { OpenPlayerInfo(); });
    if (Btn_Sp_Add) Btn_Sp_Add->onClick().AddListener([this] { OpenBuyEnergy(); });
    if (Btn_Coin_Add) Btn_Coin_Add->onClick().AddListener([this] { OpenShopAt("6"); });
    if (Btn_Gem_Add) Btn_Gem_Add->onClick().AddListener([this] { OpenShopAt("5"); });
    if (GameManager* gm = LiveGameManager()) gm->PlayMusic(kMainMenuMusic, true);
    // The label's text is the format that RefreshRankInfo fills in. It must be read before the
    // first RefreshRankInfo, which overwrites the label.
    if (Text_TMP_PlayerLevel) mRankLvStr = Text_TMP_PlayerLevel->text();
    RefreshRankInfo();
    // The rank handler for kCheckOpen is added only now that mRankLvStr holds the format; the
    // avatar and counters have their own handler for that group above.
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->RegisterRefreshEvent(
            gameObject(), [this](const std::string&) { RefreshRankInfo(); }, RefreshGroups::kCheckOpen);
    RefreshAvatar("");
    RefreshTopInfo();
    CheckMedalInfo();
}

HVPageView* TopbarSAComponent::PageView() const {
    auto* menu = GetComponentInParent<UI_MainMenu>(true);
    return menu ? menu->PageView() : nullptr;
}

engine::GameObject* TopbarSAComponent::MainMenu() const {
    auto* menu = GetComponentInParent<UI_MainMenu>(true);
    return menu ? menu->gameObject() : nullptr;
}

// Text that is not entirely a number counts as page 0, so "2x" and an empty argument both lead
// there. A readable number out of range, such as "9" or "-1", is ignored instead.
void TopbarSAComponent::SkipToPage(const std::string& text) {
    int page = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (ec != std::errc() || end != text.data() + text.size()) page = 0;
    HVPageView* pager = PageView();
    if (!pager || page < 0 || page >= kPageCount || page == pager->CurrentPage()) return;
    // The pager sits inside the menu, so a hidden menu is switched on before the page turns.
    if (engine::GameObject* menu = MainMenu(); menu && !menu->activeSelf()) menu->SetActive(true);
    pager->SetCurrentPage(page);
}

// The pager turns to page 0 first and the scroll event follows, so the section is asked for once
// the shop is the current page. The event is fired even when there is no pager.
void TopbarSAComponent::OpenShopAt(const std::string& section) {
    if (HVPageView* pager = PageView(); pager && pager->CurrentPage() != 0) pager->SetCurrentPage(0);
    if (UI_Manager* ui = UI_Manager::GetInstance())
        ui->InvokeRefreshEvent(section, RefreshGroups::kUpdateShopUI_ScrollTo);
}

void TopbarSAComponent::RefreshTopInfo() {
    GameRunningData* model = LiveRunningData();
    if (!model) return;
    const std::map<ItemType, int>& pending = model->ItemChangeDict();
    if (Text_TMP_SpNum)
        Text_TMP_SpNum->SetText(std::to_string(Shown(model->mStamina(), ItemType::ePower, pending)) + "/" +
                                std::to_string(model->mMaxStamina_()));
    if (Text_TMP_GemNum)
        Text_TMP_GemNum->SetText(std::to_string(Shown(model->DiamondCount(), ItemType::eDiamond, pending)));
    if (Text_TMP_CoinNum)
        Text_TMP_CoinNum->SetText(std::to_string(Shown(model->GoldCount(), ItemType::eGold, pending)));
}

// Takes one "kind:value" pair and shows the value as it stands: "G:1500" writes 1500 to the coin
// text and "D:20" writes 20 to the gem text. No colon, a second colon or another kind changes
// nothing. The model is not touched, so the next RefreshTopInfo overwrites the text.
void TopbarSAComponent::ChangeGoldOrDiamond(const std::string& args) {
    const auto colon = args.find(':');
    if (colon == std::string::npos || args.find(':', colon + 1) != std::string::npos) return;
    const std::string kind = args.substr(0, colon);
    const std::string value = args.substr(colon + 1);
    if (kind == "D" && Text_TMP_GemNum) Text_TMP_GemNum->SetText(value);
    if (kind == "G" && Text_TMP_CoinNum) Text_TMP_CoinNum->SetText(value);
}

void TopbarSAComponent::CheckMedalInfo() {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    UI_WindowBase::SetShown(Bg_Level_Normal, gm->IsShowNormalIcon());
    UI_WindowBase::SetShown(Bg_Level_Silver, gm->IsShowSliverIcon());
    UI_WindowBase::SetShown(Bg_Level_Glod, gm->IsShowGoldIcon());
}

// Uses the manager and its login record with no null check; RefreshAvatar calls it only after
// testing both. The record is updated first, so the save and the sync that follow carry the new
// values.
void TopbarSAComponent::ReadProfile() {
    GameManager* gm = LiveGameManager();
    ReadSocialProfile(*gm->mFbInformation_);
    gm->SaveSection("SaveFbLoginData", gm->mArchiveData_.get(), true, false);
    gm->Sync();
}

// Picks one of three outcomes: a logged-in player's cached picture, the start of its download, or
// the avatar chosen in the game when there is no login or no https address.
void TopbarSAComponent::RefreshAvatar(const std::string& source) {
    GameManager* gm = LiveGameManager();
    if (!gm) return;
    if (gm->mFbInformation_ && gm->mFbInformation_->islogin()) {
        // This comes before the address is read below, since it may replace the address and delete
        // the old cached file.
        if (NimboSdk::Instance().IsLogin() && source != "isFromSetting") ReadProfile();
        const std::string url = gm->mFbInformation_->fbpicture();
        gm->mFbImageUrl = url;
        if (url.rfind(kHttps, 0) == 0) {
            // ReadSocialProfile builds the path of the file it deletes in the same way; change
            // both together or old pictures stay behind.
            const std::filesystem::path file =
                std::filesystem::path(GameManager::GetFBImageSavePath()) / TopMenu::AvatarFileName(url);
            std::error_code ec;
            // The error_code overload does not throw; a failed check reads as "not there" and
            // leads to a download. The image stays as it is until a later refresh finds the file.
            if (!std::filesystem::exists(file, ec)) {
                gm->DownLoadFbImage(url, file.string());
                return;
            }
            if (Img_Avatar) Img_Avatar->SetSprite(gm->GetDownLoadSprite(file.string()));
            return;
        }
        engine::Log::Warning("TopbarSAComponent: the avatar address is not https; the profile's avatar is shown");
    }
    GameRunningData* model = gm->GetRunningData();
    if (auto avatar = model ? model->GetCurAvatarData() : nullptr) {
        // The callback holds a reference to the image and not to this component, so it can test
        // whether the image still exists when the sprite arrives. A null sprite leaves the present
        // picture.
        engine::Ref<engine::Image> image(Img_Avatar.get());
        avatar->GetIcon([image](engine::Sprite* sprite) {
            if (image && sprite) image->SetSprite(sprite);
        });
    }
}

void TopbarSAComponent::OpenPlayerInfo() {
    engine::GameObject* window = OpenPopUp(WindowNames::kUI_PlayerInfo);
    if (auto* info = WindowLink<IUI_PlayerInfo>(window, "TopbarSAComponent", "ShowSelfInfo")) info->ShowSelfInfo(false);
}

void TopbarSAComponent::OpenBuyEnergy() {
    OpenPopUp(WindowNames::kUI_BuyEnergy_Popup);
}

void TopbarSAComponent::RefreshRankInfo() {
    const GameRunningData* model = LiveRunningData();
    if (!model) return;
    // The bar takes the share of the requirement reached: 30 of 120 gives 0.25. Levels are stored
    // from 0 and shown from 1.
    const int need = model->GetRankUpgradeExp(model->mRankLevel_);
    // A rank without a requirement (the last, or a missing row) shows a full bar rather than dividing by zero.
    if (Bg_Exp) Bg_Exp->SetValue(need > 0 ? static_cast<float>(model->mRankExp_) / static_cast<float>(need) : 1.0f);
    if (Text_TMP_PlayerLevel)
        Text_TMP_PlayerLevel->SetText(ScreenControls::FormatOne(mRankLvStr, model->mRankLevel_ + 1));
}

void TopbarSAComponent::Update() {
    TopbarSAComponent_Generated::Update();
    Tick(static_cast<float>(engine::Time::deltaTime()));
}

// The time beyond the second is dropped, and a long frame gives one pass and not several. No
// stamina is lost by this, because StaminaPass counts from the clock. As timeInterval starts at
// 0.9, the first pass comes after little more than 0.1 s.
void TopbarSAComponent::Tick(float deltaTime) {
    timeInterval += deltaTime;
    if (timeInterval <= kStaminaPassSeconds) return;
    timeInterval = 0;
    StaminaPass();
}

// Grants the stamina that has come due since the stored time stamp, then updates the countdown.
// Time spent away is thus made up in a single pass.
void TopbarSAComponent::StaminaPass() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return;
    const int recover = model->mStaminaRecoverTime_;
    const auto now = static_cast<std::int64_t>(gm->GetTimeStamp(false));
    auto elapsed = static_cast<std::int32_t>(now - model->mStaminaTimeStamp_);
    if (model->mStamina() < model->mMaxStamina_()) {
        if (recover < 1) {
            // A table without a recovery time would add stamina for ever.
            engine::Log::Warning("TopbarSAComponent: stamina recovery time " + std::to_string(recover) +
                                 " is not positive; no stamina recovers");
            return;
        }
        // With recover = 600 and elapsed = 1450, and room for both points, two points are added
        // and 250 s remain. The stamp becomes now - 250, so the part already waited still counts,
        // and the countdown below shows 350 s.
        while (elapsed >= recover) {
            model->AddItemToStorage(ItemType::ePower, 1, true);
            elapsed -= recover;
            if (model->mStamina() >= model->mMaxStamina_()) break;
            model->mStaminaTimeStamp_ = now - elapsed;
        }
    }
    // Asked again after the loop, which may have filled the stamina; the countdown is then hidden.
    const bool recovering = model->mStamina() < model->mMaxStamina_();
    if (recovering && Text_TMP_Time) Text_TMP_Time->SetText(ServerClock::FormatTimeMS(recover - elapsed));
    UI_WindowBase::SetShown(Text_TMP_Time, recovering);
    // Comes after the recovery so that the notice is planned from the updated stamina, and runs
    // once for each time the flag is cleared.
    if (!gm->mStaminaRecoverControl) {
        gm->mStaminaRecoverControl = true;
        // Cancels any planned notice and, below the maximum, plans it again from the values 5 s on.
        gm->DoStaminaRecallNotice();
    }
}

void TopbarSAComponent::Reflect(engine::TypeBuilder<TopbarSAComponent>&) {}

// Start gave payments_ this object as its owner, so the listener is told here that the owner is
// going.
void TopbarSAComponent::OnDestroy() {
    payments_.OwnerDestroyed();
}

ENGINE_REGISTER_TYPE(TopbarSAComponent);

}  // namespace game
