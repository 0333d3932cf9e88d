/*
 * Connects the panel's controls to three actions for load tests: moving the panel, setting the
 * bullets per wave and switching enemy AI. Start adds the listeners and puts the assigned enemy
 * into the list that FaceToHero walks; a control that is not assigned is skipped.
 */
#include "ui/widgets/UI_TestFrameRate.h"

#include "platform/engine/Log.h"
#include "ui/links/BattleLinks.h"

#include <charconv>

namespace game {

namespace {
constexpr float kShownY = 800;
constexpr float kHiddenY = 1120;
}  // namespace

void UI_TestFrameRate::Start() {
    if (mEnemy_) mEnemyList_.push_back(mEnemy_);
    if (mChangeUIVisbleBtn_) mChangeUIVisbleBtn_->onClick().AddListener([this] { ChangeUIVisible(); });
    if (mChangeEmitNumberBtn_) mChangeEmitNumberBtn_->onClick().AddListener([this] { ChangeEmitNumber(); });
    if (mFaceToHero_) mFaceToHero_->onValueChanged().AddListener([this](bool on) { FaceToHero(on); });
}

void UI_TestFrameRate::ChangeUIVisible() {
    if (!mPlaneRT_) return;
    // Compares with the exact constant that was assigned. At 800 the panel goes to 1120, and from
    // any other height it goes to 800; x and z become 0 either way.
    mPlaneRT_->SetLocalPosition({0, mPlaneRT_->localPosition().y == kShownY ? kHiddenY : kShownY, 0});
}

void UI_TestFrameRate::ChangeEmitNumber() {
    if (!mEmitNumberIF_) return;
    const std::string& text = mEmitNumberIF_->text();
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be a number that fits an int: "12" passes, while "12a", " 12" and an
    // empty field leave the emitter unchanged.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("UI_TestFrameRate: \"" + text + "\" is no whole number of bullets");
        return;
    }
    // The reference holds a plain component, so one that does not implement the emitter interface
    // is ignored.
    if (auto* emitter = dynamic_cast<IBulletEmitter*>(mBulletEmitter_.get())) emitter->SetEmitCountOneWave(count);
}

void UI_TestFrameRate::FaceToHero(bool on) {
    for (const auto& enemy : mEnemyList_) {
        if (!enemy) continue;
        // The AI is looked up by type name and enabled or disabled as a whole component.
        if (auto* ai = dynamic_cast<engine::Behaviour*>(enemy->GetComponent(kAiMachineType))) ai->SetEnabled(on);
    }
}

void UI_TestFrameRate::Reflect(engine::TypeBuilder<UI_TestFrameRate>& t) {
    t.Field("mPlaneRT_", &UI_TestFrameRate::mPlaneRT_);
    t.Field("mChangeUIVisbleBtn_", &UI_TestFrameRate::mChangeUIVisbleBtn_);
    t.Field("mChangeEmitNumberBtn_", &UI_TestFrameRate::mChangeEmitNumberBtn_);
    t.Field("mEmitNumberIF_", &UI_TestFrameRate::mEmitNumberIF_);
    t.Field("mAddEnemy_", &UI_TestFrameRate::mAddEnemy_);
    t.Field("mFaceToHero_", &UI_TestFrameRate::mFaceToHero_);
    t.Field("mEnemy_", &UI_TestFrameRate::mEnemy_);
    t.Field("mBulletEmitter_", &UI_TestFrameRate::mBulletEmitter_);
}

ENGINE_REGISTER_TYPE(UI_TestFrameRate);

}  // namespace game
