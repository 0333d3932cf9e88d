/*
 * Registers the behaviour tree owner as a type of the engine.
 */
#include "platform/graph/BehaviourTreeOwner.h"

ENGINE_REGISTER_TYPE(engine::BehaviourTreeOwner)
