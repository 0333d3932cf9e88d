/*
 * Fills the player strip from the running data and the game manager and keeps it current through
 * refresh events. Start takes the level format from the label, registers the callbacks and then
 * draws once. Later events redraw either the balances with the medal or the avatar, while the
 * level and the experience bar are set in InitUI alone. ShowAvatar and ShowBalances are static and
 * draw into whatever image or texts the caller passes.
 */
#include "ui/widgets/TopMenu.h"

#include "framework/Format.h"
#include "framework/sdk/DownloadedImageFile.h"
#include "framework/sdk/NimboSdk.h"
#include "platform/engine/Log.h"
#include "ui/RefreshGroups.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"
#include "ui/WindowNames.h"
#include "ui/extenders/UI_EventExtend.h"
#include "ui/links/EquipmentWindows.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/widgets/WidgetSupport.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace game {

namespace {

constexpr std::string_view kHttps = "https://";

// The amount still to be shown of an item type: held minus what is granted but not yet displayed.
int Shown(int held, ItemType type, const std::map<int, int>& pending) {
    // With 500 held and 120 pending, 380 is shown; a missing or zero entry leaves the held amount.
    auto it = pending.find(static_cast<int>(type));
    return it != pending.end() && it->second != 0 ? held - it->second : held;
}

}  // namespace

std::string TopMenu::AvatarFileName(const std::string& url) {
    return DownloadedImageFile::NameFor(url);
}

void TopMenu::Start() {
    // The label's initial text is the format string, so it has to be read before InitUI overwrites
    // it with the finished level text.
    levelFormat_ = Text_PlayerLevel ? Text_PlayerLevel->text() : std::string();
    if (Btn_PlayerInfo) {
        Btn_PlayerInfo->SetEnabled(PopPlayerInfo);
        if (auto* extend = Btn_PlayerInfo->GetComponent<UI_EventExtend>()) extend->SetEnabled(PopPlayerInfo);
        Btn_PlayerInfo->onClick().AddListener([] {
            if (auto* info = WidgetSupport::OpenPopUp<IUI_PlayerInfo>(WindowNames::kUI_PlayerInfo))
                info->ShowSelfInfo(0);
        });
    }
    if (UI_Manager* ui = UI_Manager::GetInstance()) {
        // Both callbacks capture this and so must not outlive the component; OnDestroy unregisters
        // them by the same game object.
        const auto top = [this](const std::string&) { RefreshTopInfo(); };
        const auto avatar = [this](const std::string&) { RefreshAvatar(); };
        ui->RegisterRefreshEvent(gameObject(), top, RefreshGroups::kDefault);
        ui->RegisterRefreshEvent(gameObject(), top, RefreshGroups::kChangeGoldOrDiamond);
        ui->RegisterRefreshEvent(gameObject(), avatar, RefreshGroups::kRefresh_Avatar_Icon);
        ui->RegisterRefreshEvent(gameObject(), avatar, RefreshGroups::kRefreshFbLogin);
        payments_.Listen(gameObject(), top);
    }
    InitUI();
    RefreshAvatar();
    RefreshTopInfo();
}

void TopMenu::OnDestroy() {
    payments_.OwnerDestroyed();
    if (UI_Manager::IsInstantiated()) UI_Manager::GetInstance()->UnRegisterRefreshEvent(gameObject());
}

void TopMenu::InitUI() {
    IGameRunningData& model = RunningData();
    // With 30 of 120 experience the bar stands at 0.25; without the casts the integer division
    // would give 0.
    const int needed = model.GetRankUpgradeExp(model.mRankLevel());
    // A level without a next one (no experience needed) shows a full bar.
    if (Slider_Exp)
        Slider_Exp->SetValue(needed > 0 ? static_cast<float>(model.mRankExp()) / static_cast<float>(needed) : 1.0f);
    // The level is shown one higher than it is stored, so a stored 0 reads as 1.
    WidgetSupport::SetText(Text_PlayerLevel.get(), Format(levelFormat_, model.mRankLevel() + 1));
    ShowMedal();
    if (NimboSdk::Instance().HasNotch()) {
        engine::Vector3 p = transform()->localPosition();
        p.y -= GameController().mNotchAdaptY();
        transform()->SetLocalPosition(p);
    }
}

void TopMenu::ShowMedal() {
    IGameManager& gm = GameController();
    UI_WindowBase::SetShown(Img_Gold.get(), gm.IsShowGoldIcon());
    UI_WindowBase::SetShown(Img_Silver.get(), gm.IsShowSliverIcon());
    UI_WindowBase::SetShown(Img_Normal.get(), gm.IsShowNormalIcon());
}

void TopMenu::RefreshAvatar() {
    ShowAvatar(Img_Avatar.get());
}

void TopMenu::ShowAvatar(engine::Image* image) {
    IGameManager& gm = GameController();
    const FbInformationView fb = gm.mFbInformation();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It is case-sensitive.
    if (fb.isLogin_ && fb.fbPicture_.rfind(kHttps, 0) == 0) {
        gm.SetFbImageUrl(fb.fbPicture_);
        const std::filesystem::path file =
            std::filesystem::path(gm.GetFBImageSavePath()) / AvatarFileName(fb.fbPicture_);
        // The error_code overloads report a file system failure without throwing. A failed
        // existence test counts as a missing file, and a failed size query leads to the profile's
        // avatar.
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            // The image is not touched on this path: it keeps its present sprite, and a later call
            // that finds the file shows the picture.
            gm.DownLoadFbImage(fb.fbPicture_, file.string(), kAvatarMaxBytes);
            return;
        }
        const auto size = std::filesystem::file_size(file, ec);
        if (!ec && size <= kAvatarMaxBytes) {
            if (image) image->SetSprite(gm.GetDownLoadSprite(file.string()));
            return;
        }
        engine::Log::Warning("[TopMenu] avatar file too large; the avatar of the profile is shown");
    } else if (fb.isLogin_) {
        engine::Log::Warning("[TopMenu] avatar address is not https; the avatar of the profile is shown");
    }
    // Reached without a login, with an address that is not https, or with a file that cannot be
    // used.
    if (auto avatar = RunningData().GetCurAvatarData()) avatar->GetIcon(WidgetSupport::IntoImage(image));
}

void TopMenu::RefreshTopInfo() {
    ShowBalances(Text_SpNum.get(), Text_GemNum.get(), Text_CoinNum.get());
    ShowMedal();
}

void TopMenu::ShowBalances(engine::Text* stamina, engine::Text* diamonds, engine::Text* gold) {
    IGameRunningData& model = RunningData();
    // One copy serves all three amounts, so they are reckoned against the same pending grants.
    const std::map<int, int> pending = model.mChangeDict();
    // With 30 held, 5 pending and a maximum of 50 the text is "25/50"; the maximum is not reduced.
    WidgetSupport::SetText(stamina,
                           Format("{0}/{1}", Shown(model.mStamina(), ItemType::ePower, pending), model.mMaxStamina()));
    WidgetSupport::SetText(diamonds, std::to_string(Shown(model.DiamondCount(), ItemType::eDiamond, pending)));
    WidgetSupport::SetText(gold, std::to_string(Shown(model.mGold(), ItemType::eGold, pending)));
}

void TopMenu::Reflect(engine::TypeBuilder<TopMenu>& t) {
    t.Field("PopPlayerInfo", &TopMenu::PopPlayerInfo);
}

ENGINE_REGISTER_TYPE(TopMenu);

}  // namespace game
