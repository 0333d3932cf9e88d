#include "platform/graph/BTNode.h"

// A node of an unknown type is read as a MissingBTNode: the tree keeps its shape and refuses to run.
ENGINE_REGISTER_RECORD_PLACEHOLDER(engine::BTNode, engine::MissingBTNode, "node")
