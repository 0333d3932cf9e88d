/*
 * Shows one pop-up in several forms. The opener first calls an Init overload, which sets the text
 * and records flags or a copy of the notice; the parameterless Init then runs as the window's
 * start, wires the listeners and derives the visible buttons from that record. The order matters:
 * flags set after the start are not read again. SetShowID also updates the controls directly, so
 * it works before or after the start.
 */
#include "screens/startup/UI_Notice_Popup.h"

#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sdk/NimboSdk.h"
#include "model/GameRunningData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "protocol/Plane.pb.h"
#include "screens/ScreenControls.h"
#include "ui/BackKeyControl.h"
#include "ui/UI_Manager.h"
#include "ui/UI_WindowBase.h"

#include <utility>

namespace game {

namespace {

constexpr int kCopiedTip = 44;
constexpr int kUpdateText = 45;

void Listen(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
    if (button) button->onClick().AddListener(std::move(fn));
}

void CheckUpdate() {
    NimboSdk::Instance().CheckUpdate();
}

}  // namespace

void UI_Notice_Popup::SetBody(const std::string& text) {
    if (Text_TMP_Body) Text_TMP_Body->SetText(text);
}

void UI_Notice_Popup::Init(const Notice& notice) {
    // A copy is kept because the start reads the type again later, when the caller's notice may be
    // gone.
    mNotice = std::make_shared<Notice>(notice);
    std::string body = notice.msg();
    // Only type 2 falls back to the stock update text; an empty message of another type stays
    // empty.
    if (notice.type() == 2 && body.empty())
        if (GameManager* gm = LiveGameManager()) body = gm->GetRunningData()->GetShowText(kUpdateText);
    SetBody(body);
    switch (notice.type()) {
        case 0:
            isRegisterBackKeyControl = true;
            break;
        case 1:
            isShowUid = true;
            mWillShowID_ = GameManager::LoginUuid();
            break;
        case 2:
        case 3:
            Listen(Btn_Confirm, CheckUpdate);
            break;
        default:
            break;
    }
}

void UI_Notice_Popup::Init(const std::string& text, bool isCanClose) {
    SetBody(text);
    // The start leaves the close button's visibility alone when there is no notice, so the choice
    // made here stands.
    UI_WindowBase::SetShown(Btn_Close, isCanClose);
    UI_WindowBase::SetShown(Bg_Update, false);
    isRegisterBackKeyControl = isCanClose;
}

void UI_Notice_Popup::Init(const std::string& text, std::function<void()> callback) {
    SetBody(text);
    isRegisterBackKeyControl = false;
    // The direct SetShown calls below are not enough alone: the start sets the panel and the
    // confirm button again from this flag.
    isShowConfirm = true;
    UI_WindowBase::SetShown(Btn_Close, false);
    UI_WindowBase::SetShown(Bg_Update, true);
    UI_WindowBase::SetShown(Btn_Confirm, true);
    if (Btn_Confirm) {
        // Leaves the callback as the button's only code-added action. Confirming does not close
        // the window by itself; that is up to the callback.
        Btn_Confirm->onClick().RemoveAllListeners();
        Btn_Confirm->onClick().AddListener([callback = std::move(callback)] {
            if (callback) callback();
        });
    }
}

// The id is stored as well as shown, because the start first hides the id controls and then brings
// them back for a stored id. An empty id clears the stored one and leaves the controls as they
// are.
void UI_Notice_Popup::SetShowID(const std::string& uid) {
    mWillShowID_ = uid;
    if (uid.empty()) return;
    if (Text_UID) Text_UID->SetText(uid);
    UI_WindowBase::SetShown(Text_UID, true);
    UI_WindowBase::SetShown(Btn_Copy, true);
}

void UI_Notice_Popup::Init() {
    Listen(Btn_Close, [this] { CloseNotice(); });
    if (isRegisterBackKeyControl) RegisterBackKey([this] { CloseNotice(); });
    UI_WindowBase::SetShown(Btn_Copy, isShowUid);
    UI_WindowBase::SetShown(Text_UID, isShowUid);
    if (Text_Version)
        if (GameManager* gm = LiveGameManager()) Text_Version->SetText(gm->AppVersion());
    Listen(Btn_Copy, [this] {
        engine::Application::SetClipboard(Text_UID ? Text_UID->text() : std::string());
        // The id itself stays out of the log.
        engine::Log::Info("UI_Notice_Popup: uid copied");
        if (GameManager* gm = LiveGameManager()) gm->GetRunningData()->ShowTips(kCopiedTip, true, "");
    });
    // Runs after the two SetShown calls on isShowUid, so an id given through SetShowID wins over
    // that flag.
    if (!mWillShowID_.empty()) {
        if (Text_UID) Text_UID->SetText(mWillShowID_);
        UI_WindowBase::SetShown(Text_UID, true);
        UI_WindowBase::SetShown(Btn_Copy, true);
    }
    UI_WindowBase::SetShown(Bg_Update, isShowConfirm);
    UI_WindowBase::SetShown(Btn_Confirm, isShowConfirm);
    UI_WindowBase::SetShown(Btn_Refresh, isShowRefresh);
    Listen(Btn_Refresh, [this] { RefreshAction(); });
    // Text forms end here; for a server notice the type overrides what the flags just set. Type 3,
    // for example, shows close, panel and confirm, while type 1 shows panel and refresh only.
    if (!mNotice) return;
    const std::uint32_t type = mNotice->type();
    UI_WindowBase::SetShown(Btn_Close, type == 0 || type == 3);
    UI_WindowBase::SetShown(Bg_Update, type >= 1 && type <= 3);
    UI_WindowBase::SetShown(Btn_Confirm, type == 2 || type == 3);
    UI_WindowBase::SetShown(Btn_Refresh, type == 1);
}

void UI_Notice_Popup::CloseNotice() {
    // Comes before the removal, so a second click cannot close the window again while it is going
    // away.
    RefuseClicksUntilDestroyed();
    if (UI_Manager* ui = UI_Manager::GetInstance()) ui->RemoveWindowByObj(gameObject(), true);
}

void UI_Notice_Popup::Reflect(engine::TypeBuilder<UI_Notice_Popup>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Notice_Popup);

}  // namespace game
