/*
 * Lists the names of an actor list for the editor through a cache shared by all lists.
 */
#include "framework/data/ActorTypeList.h"

namespace game {

std::vector<std::string> ActorTypeList::actorNames;

std::vector<std::string> ActorTypeList::GetActorNames() const {
    if (!actors.empty() && actorNames.size() != actors.size()) {
        actorNames.clear();
        // An empty entry still adds a blank name, keeping names and actors at the same positions
        // and the counts equal.
        for (const auto& actor : actors) actorNames.push_back(actor ? actor->actorName : std::string());
    }
    return actorNames;
}

void ActorTypeList::Reflect(engine::TypeBuilder<ActorTypeList>& t) {
    t.Field("prefabPath", &ActorTypeList::prefabPath);
    t.Field("actors", &ActorTypeList::actors);
}

ENGINE_REGISTER_TYPE(ActorTypeList)

}  // namespace game
