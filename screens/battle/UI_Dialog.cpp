#include "screens/battle/UI_Dialog.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "ui/UI_Manager.h"

#include <string_view>

namespace game {

namespace {

constexpr float kLineSeconds = 0.5f;
constexpr float kFastTap = 0.25f;
constexpr float kFastTapBlock = 2;

float Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

DialogLoader::SlotControls Slot(engine::Transform* root, std::string_view side, std::string_view suffix) {
    DialogLoader::SlotControls slot;
    engine::Transform* t = root->Find(side);
    if (!t) return slot;
    slot.root = t->gameObject();
    const auto child = [t](std::string name) { return t->Find(name); };
    if (engine::Transform* c = child("Text_Dialog_" + std::string(suffix))) slot.text = c->GetComponent<engine::Text>();
    if (engine::Transform* c = child("Text_Name_" + std::string(suffix))) slot.name = c->GetComponent<engine::Text>();
    if (engine::Transform* c = child("Img_Avtara_" + std::string(suffix))) slot.showHolder = c->gameObject();
    return slot;
}

}  // namespace

void UI_Dialog::Init(const std::string& dialogPath) {
    mIsInit = true;
    mDialogLoader_ = std::make_unique<DialogLoader>(dialogPath);
    mDialogLoader_->SetControl(kLineSeconds, Slot(transform(), "Left", "L"), Slot(transform(), "Right", "R"), {});
    mButton_ = GetComponent<engine::Button>();
    if (mButton_) mButton_->onClick().AddListener([this] { OnTap(); });
    if (!mDialogLoader_->Show(-1, true)) {
        engine::Log::Warning("UI_Dialog: the dialogue \"" + dialogPath + "\" has no line; the window closes");
        Finish();
    }
}

void UI_Dialog::Init() {
    if (!mIsInit) Init(kDefaultDialog);
}

void UI_Dialog::OnTap() {
    if (finished_ || !mDialogLoader_) return;
    const float now = Now();
    if (now < mIgnoreSeconds) return;
    mFastClickCount_ = now - mLastClickSeconds < kFastTap ? mFastClickCount_ + 1 : 0;
    mLastClickSeconds = now;
    if (mFastClickCount_ < 2) {
        if (mDialogLoader_->IsTextActionPlaying()) return;
    } else {
        mIgnoreSeconds = now + kFastTapBlock;
    }
    Next();
}

void UI_Dialog::Next() {
    if (!mDialogLoader_->Show(-1, true)) Finish();
}

void UI_Dialog::Finish() {
    if (finished_) return;
    finished_ = true;
    if (UI_Manager* ui = UI_Manager::IsInstantiated() ? UI_Manager::GetInstance() : nullptr;
        !ui || !ui->RemoveWindowByObj(gameObject(), true))
        engine::Object::Destroy(gameObject());
}

void UI_Dialog::Reflect(engine::TypeBuilder<UI_Dialog>& t) {
    t.Base<UI_WindowBase>();
}

ENGINE_REGISTER_TYPE(UI_Dialog);

}  // namespace game
