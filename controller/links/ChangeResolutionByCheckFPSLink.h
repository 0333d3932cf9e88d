#pragma once

namespace game {

// The frame-rate checker of the battle scenery runs while its flag is set; playing a cut-scene timeline
// clears it and the end signals of those timelines set it again. The checker reads this flag.
class ChangeResolutionByCheckFPSLink {
public:
    static bool mCheckActived_;
    static void Internal_Reset();
};

}  // namespace game
