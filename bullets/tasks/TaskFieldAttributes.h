#pragma once

// The editor attributes the bullet tasks declare on their fields.
#include "bullets/tasks/EnumValueDropDownAttribute.h"
#include "bullets/tasks/HideIfAttribute.h"
#include "bullets/tasks/MaxBBParameterValueAttribute.h"
#include "bullets/tasks/MinBBParameterValueAttribute.h"
#include "bullets/tasks/MinMaxBBParameterValueAttribute.h"
#include "bullets/tasks/ShowIfAttribute.h"
#include "platform/graph/LayerFieldAttribute.h"
#include "platform/graph/NameAttribute.h"
#include "platform/graph/TooltipAttribute.h"

namespace game {

using Label = engine::NameAttribute;
using Note = engine::TooltipAttribute;

}  // namespace game
