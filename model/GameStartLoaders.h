#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class GameRunningData;

// The configuration-record loaders of the game's start, by name. Each part of the game registers the loaders of
// its records (from a static initialiser or before the start routine runs); the start step runs them in the
// fixed order of `Order()`, skipping the names nobody registered. Registrations stay across engine resets.
class GameStartLoaders {
public:
    using Loader = std::function<void(GameRunningData&)>;

    // Replaces an earlier loader of that name.
    static void Register(const std::string& name, Loader loader);
    static void Unregister(const std::string& name);
    static bool IsRegistered(const std::string& name);
    // The loaders of step B as groups, in the order they run; the new player's values and the pass values
    // are set between groups 0 and 1, and 1 and 2.
    static const std::vector<std::vector<std::string>>& Order();
    // Runs the registered loaders of one group in order.
    static void RunGroup(GameRunningData& model, int group);

private:
    static std::map<std::string, Loader>& Table();
};

}  // namespace game
