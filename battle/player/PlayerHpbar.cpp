/*
 * Drives the fighter's HP bar by resizing sprites, with two frame-counted animations that Update
 * advances. Start measures the authored widths, SetPercent moves the fill at once and starts the
 * trail, and ChangeBarWidth starts a resize of the whole bar. Both animations share curBarWidth
 * and percent_, from which the sprite widths are computed.
 */
#include "battle/player/PlayerHpbar.h"

#include "platform/engine/Transform.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

float Fraction(int hp, int maxHp) {
    return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
}

void AddWidth(engine::SpriteRenderer* r, float w) {
    if (!r) return;
    engine::Vector2 size = r->size();
    size.x += w;
    r->SetSize(size);
}

void MoveX(engine::Component* c, float dx) {
    if (!c) return;
    engine::Transform* t = c->transform();
    engine::Vector3 p = t->localPosition();
    p.x += dx;
    t->SetLocalPosition(p);
}

}  // namespace

void PlayerHpbar::Start() {
    originBgWidth = curBgWidth = mHpBg ? mHpBg->size().x : 0.0f;
    curBarWidth = mHpBar ? mHpBar->size().x : 0.0f;
    isHpBarReady = true;
}

void PlayerHpbar::SetFill(engine::SpriteRenderer* bar, float fill) const {
    if (!bar) return;
    engine::Vector2 size = bar->size();
    size.x = curBarWidth * fill;
    bar->SetSize(size);
}

float PlayerHpbar::TrackFill() const {
    if (!mTrackBar || curBarWidth <= 0) return percent_;
    return mTrackBar->size().x / curBarWidth;
}

void PlayerHpbar::SetHpText(int hp) {
    if (mHpText) mHpText->SetText(std::to_string(hp));
}

void PlayerHpbar::SetPercent(int hp, int maxHp) {
    curHP = hp;
    curMaxHP = maxHp;
    SetHpText(hp);
    const float p = Fraction(hp, maxHp);
    // Before Start has measured the bar, this leaves percent_ untouched, so a later call with the
    // same HP still gets past this test and draws the fill.
    if (p == percent_ || !isHpBarReady) return;
    // Read before percent_ changes, because TrackFill falls back on percent_ when there is no
    // trail sprite. A second hit during a trail starts from the width currently shown.
    trackLastPercent_ = TrackFill();
    percent_ = p;
    SetFill(mHpBar.get(), p);
    trackTimer_ = trackTime_;
}

void PlayerHpbar::ChangeBarWidth(int hp, int maxHp) {
    // The first call only records the values, as there is no earlier maximum to scale from.
    if (curMaxHP == 0) {
        curHP = hp;
        curMaxHP = maxHp;
        return;
    }
    if (maxHp == curMaxHP) return;
    // With an authored width of 2 and maximum HP going from 100 to 200, the raw target 4 is
    // clamped to 3; over 30 frames that adds 1/30 a frame.
    const float target = std::clamp(curBgWidth * static_cast<float>(maxHp) / static_cast<float>(curMaxHP),
                                    0.8f * originBgWidth, 1.5f * originBgWidth);
    // A template with no change time grows the bar in one frame.
    changeTimer = std::max(changeTime, 1);
    changeWidth = (target - curBgWidth) / static_cast<float>(changeTimer);
    curHP = hp;
    curMaxHP = maxHp;
    percent_ = Fraction(hp, maxHp);
    SetHpText(hp);
}

void PlayerHpbar::Update() {
    if (trackTimer_ > 0) {
        --trackTimer_;
        // After a drop from 1.0 to 0.5, 30 of 60 frames leave t at 0.5 and the trail at 0.75.
        const float t = static_cast<float>(trackTimer_) / static_cast<float>(std::max(trackTime_, 1));
        SetFill(mTrackBar.get(), percent_ + (trackLastPercent_ - percent_) * t);
    }
    if (changeTimer > 0) {
        --changeTimer;
        const float w = changeWidth;
        AddWidth(mHpBg.get(), w);
        curBgWidth += w;
        MoveX(mHpBg.get(), w * -0.025f);
        // Must precede the two SetFill calls, which multiply by curBarWidth. They also hold the
        // trail at the fill while the bar resizes.
        curBarWidth += w;
        SetFill(mHpBar.get(), percent_);
        SetFill(mTrackBar.get(), percent_);
        MoveX(mHpText.get(), w * 0.5f);
    }
}

void PlayerHpbar::Reflect(engine::TypeBuilder<PlayerHpbar>& t) {
    t.Field("mHpBg", &PlayerHpbar::mHpBg);
    t.Field("mTrackBar", &PlayerHpbar::mTrackBar);
    t.Field("mHpBar", &PlayerHpbar::mHpBar);
    t.Field("mHpText", &PlayerHpbar::mHpText);
    t.Field("trackTime_", &PlayerHpbar::trackTime_);
    t.Field("changeTime", &PlayerHpbar::changeTime);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::PlayerHpbar)
