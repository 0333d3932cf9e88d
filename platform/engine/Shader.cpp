/*
 * Hands out integer ids for property names from one process-wide table, with a map from name to id
 * and a vector for the way back.
 */
#include "platform/engine/Shader.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct PropertyIds {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names{std::string()};  // id 0 is never handed out
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& ids = Ids();
    // The new id is the vector's size before the append, so id and index agree: the first name
    // gets 1, the second 2. A known name changes neither container.
    auto [it, added] = ids.byName.try_emplace(std::string(name), static_cast<int>(ids.names.size()));
    if (added) ids.names.emplace_back(name);
    return it->second;
}

const std::string& Shader::PropertyName(int id) {
    const PropertyIds& ids = Ids();
    return id > 0 && static_cast<size_t>(id) < ids.names.size() ? ids.names[static_cast<size_t>(id)] : ids.names[0];
}

}  // namespace engine
