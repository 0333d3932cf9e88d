#pragma once

#include "platform/engine/Ref.h"
#include "screens/social/PvpPass.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class LadderPass_HollowBlockSAComponent;

// The level in progress as the PvP menu and the pass window show it: its number, "progress/need", the wins still
// needed (the window only) and one block per win the level needs, the first `progress` solid. The texts' authored
// forms are read once, as the formats.
class PvpPassHeaderView {
public:
    struct Controls {
        engine::Text* level = nullptr;
        engine::Text* passNum = nullptr;                       // "{0}" the progress, "{1}" the level's need
        engine::Text* winTimes = nullptr;                      // "{0}" the wins still needed; none in the menu
        engine::Ref<LadderPass_HollowBlockSAComponent> block;  // the template, hidden; copies go beside it
    };

    void Show(const PvpPass::Header& h, const Controls& c);
    const std::vector<engine::Ref<LadderPass_HollowBlockSAComponent>>& Blocks() const { return blocks_; }

private:
    void FillBlocks(const engine::Ref<LadderPass_HollowBlockSAComponent>& templ, int need, int progress);

    std::string passNumFormat_, winTimesFormat_;
    bool formatsRead_ = false;
    std::vector<engine::Ref<LadderPass_HollowBlockSAComponent>> blocks_;
};

}  // namespace game
