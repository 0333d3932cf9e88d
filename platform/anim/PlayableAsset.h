#pragma once

#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;
class PlayableBehaviour;
class PlayableDirector;

// What a clip plays: a polymorphic record that makes the clip's behaviour when a director builds
// its graph. Null: the clip needs no code (its track's mixer reads the asset).
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject* owner) const {
        (void)director;
        (void)owner;
        return nullptr;
    }
    // The length the asset itself suggests (0: none).
    virtual double duration() const { return 0; }

    static void Reflect(TypeBuilder<PlayableAsset>&) {}
};

// Stands in for a clip asset of an unregistered kind; its timeline refuses to play.
class MissingPlayableAsset final : public PlayableAsset {
public:
    std::string missingType;
};

}  // namespace engine
