/*
 * Registers the state machine owner as a type of the engine.
 */
#include "platform/graph/FSMOwner.h"

ENGINE_REGISTER_TYPE(engine::FSMOwner)
