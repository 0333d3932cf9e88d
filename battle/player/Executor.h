#pragma once

namespace game {

// Something a battle skill runs on a regular beat (the fighter's executors run on the frames its equipment
// effects act).
template <class Arg, class Result = void>
class Executor {
public:
    virtual ~Executor() = default;
    virtual Result Execute(Arg argument) = 0;
};

}  // namespace game
