/*
 * Draws a pass header into the controls it is given: texts from their authored patterns, and a row
 * of blocks cloned from a template. Each Show destroys the blocks of the previous one and makes
 * new ones. The view keeps the patterns and the blocks between calls, so one instance should serve
 * one set of controls.
 */
#include "screens/social/PvpPassHeaderView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "screens/ScreenControls.h"
#include "screens/social/LadderPass_HollowBlockSAComponent.h"
#include "ui/UI_WindowBase.h"

namespace game {

namespace {

// Fills "{0}" first, then the first "{1}": "{0}/{1}" with 2 and 5 gives "2/5". A pattern without
// "{1}" keeps just the first number.
std::string FormatTwo(const std::string& pattern, int a, int b) {
    std::string out = ScreenControls::FormatOne(pattern, a);
    if (const auto at = out.find("{1}"); at != std::string::npos) out.replace(at, 3, std::to_string(b));
    return out;
}

}  // namespace

void PvpPassHeaderView::Show(const PvpPass::Header& h, const Controls& c) {
    // The patterns must be read before the first SetText below, which overwrites them; a later
    // read would find plain numbers with no placeholders.
    if (!formatsRead_) {
        formatsRead_ = true;
        if (c.passNum) passNumFormat_ = c.passNum->text();
        if (c.winTimes) winTimesFormat_ = c.winTimes->text();
    }
    if (c.level) c.level->SetText(std::to_string(h.levelNumber));
    UI_WindowBase::SetShown(c.passNum, !h.allReached);
    UI_WindowBase::SetShown(c.winTimes, !h.allReached);
    if (!h.allReached) {
        if (c.passNum) c.passNum->SetText(FormatTwo(passNumFormat_, h.progress, h.need));
        // Progress 2 of 5 leaves 3 wins still needed.
        if (c.winTimes) c.winTimes->SetText(ScreenControls::FormatOne(winTimesFormat_, h.need - h.progress));
    }
    // With all levels reached the need is 0, which removes the old blocks and makes none.
    FillBlocks(c.block, h.allReached ? 0 : h.need, h.progress);
}

void PvpPassHeaderView::FillBlocks(const engine::Ref<LadderPass_HollowBlockSAComponent>& templ, int need,
                                   int progress) {
    for (const auto& block : blocks_)
        if (block) engine::Object::Destroy(block->gameObject());
    blocks_.clear();
    if (!templ) return;
    engine::GameObject* hollow = templ->gameObject();
    // Keeps the template out of the row; the copies are activated one by one below.
    hollow->SetActive(false);
    for (int i = 0; i < need; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(hollow, hollow->transform()->parent());
        auto* block = copy ? copy->GetComponent<LadderPass_HollowBlockSAComponent>() : nullptr;
        if (!block) continue;
        copy->SetActive(true);
        // With need 5 and progress 2, blocks 0 and 1 are solid and 2 to 4 hollow.
        block->SetShow(i < progress);
        blocks_.emplace_back(block);
    }
}

}  // namespace game
