/*
 * Registers TextAsset, whose content is not exposed as a reflected field.
 */
#include "platform/engine/TextAsset.h"

#include "platform/engine/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::TextAsset)
