#include "platform/graph/BTNode.h"

#include "platform/engine/KindReading.h"

namespace engine {

template <>
void ReadPolymorphic<BTNode>(const nlohmann::json& j, std::shared_ptr<BTNode>& out, ReadContext& ctx) {
    detail::ReadKindOrMissing<BTNode, MissingBTNode>(j, out, ctx, "node");
}

}  // namespace engine
