#pragma once

#include "framework/sdk/NimboSdk.h"
#include "model/records/TreasureBox.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Image.h"
#include "screens/ScreenControls.h"
#include "screens/chests/ChestOpening.h"
#include "ui/BackKeyEntry.h"
#include "ui/ClickRefusal.h"
#include "ui/UI_WindowBase.h"

#include <functional>
#include <string>
#include <utility>

namespace game {

// What the chest window's single and ten reveals share over their holders: the chest and the epic flash the
// window hands them, what the opening being staged was paid with, the failed draw that gives the payment back
// and leaves Back as the only way out, the end callback run once, and the panel's going away.
template <class Holder>
class ChestReveal : public Holder {
public:
    std::function<void()> OpenEndCallback;
    // What the opening being staged was paid with: given back when its draw fails.
    ChestPayment mPaid_;
    engine::GameObject* mBgParticleObj = nullptr;

    void CallOpenEndCallback() { chests::RunOnce(OpenEndCallback); }
    // The last draw failed: the panel offers only Back.
    bool DrawFailed() const { return failed_; }

protected:
    void OnDestroy() override {
        backKey_.OwnerDestroyed(this->gameObject());
        clicks_.OwnerDestroyed();
        chests::PanelDestroyed();
        Holder::OnDestroy();
    }

    // The panel on the back-key stack anew: with `close`, or inert (no action) while an opening runs.
    void RejoinBackKey(std::function<void()> close) { backKey_.Rejoin(this->gameObject(), std::move(close)); }
    // A way out taken: clicks are refused until the panel is gone.
    void RefuseClicksUntilDestroyed() { clicks_.RefuseUntilDestroyed(); }

    void Hold(engine::SkeletonGraphic* skeleton, engine::Image* flash) {
        skeleton_ = skeleton;
        flash_ = flash;
    }

    // The chest's skeleton set up anew in the skin of its kind.
    void DressChest(TreasureType type) {
        if (!skeleton_) return;
        skeleton_->Initialize(false);
        if (engine::Skeleton* s = skeleton_->skeleton()) s->SetSkin(chests::SkinOf(type));
    }

    // Where the card backs start from: the chest.
    engine::Vector3 ChestLocal() const {
        return skeleton_ ? skeleton_->transform()->localPosition() : engine::Vector3{};
    }

    // Drawn and granted: nothing is owed back.
    void DrawSucceeded() {
        failed_ = false;
        mPaid_ = {};
    }

    // Paid for and not drawn: the payment goes back and Back (`back` on the back key) is the way out.
    void DrawFailedWith(const char* error, std::function<void()> back) {
        engine::Log::Error(error);
        chests::Refund(mPaid_);
        mPaid_ = {};
        failed_ = true;
        UI_WindowBase::SetShown(this->Btn_Back, true);
        RejoinBackKey(std::move(back));
    }

    static void Track(const std::string& event, const std::string& value) {
        NimboSdk::Instance().TrackEvent(event, value);
    }

    // True once: the first way out taken.
    bool FirstLeave() {
        if (left_) return false;
        left_ = true;
        return true;
    }

    engine::Ref<engine::SkeletonGraphic> skeleton_;
    engine::Ref<engine::Image> flash_;

private:
    BackKeyEntry backKey_;
    ClickRefusal clicks_;
    bool failed_ = false;
    bool left_ = false;
};

}  // namespace game
