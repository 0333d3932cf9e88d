#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

#include <vector>

namespace game {

// The sequence the step-list effects (fade, tint, scale) play when enabled: each entry appends its steps, and
// every positive delay goes to the very front of the sequence, so the delays add up to one wait before the
// first step, repeated with every loop. `append(sequence, entry)` adds an entry's steps.
template <class Entry, class Append>
engine::Sequence BuildStepSequence(const std::vector<Entry>& entries, int loops, Append append) {
    engine::Sequence seq = engine::Tweens::Sequence();
    for (const Entry& e : entries) {
        append(seq, e);
        if (e.delay_ > 0) seq.PrependInterval(e.delay_);
    }
    seq.SetLoops(loops);
    return seq;
}

}  // namespace game
