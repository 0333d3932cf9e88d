#pragma once

// The light asset types the resource loader makes from descriptors.
#include "platform/engine/DataAsset.h"
#include "platform/engine/Font.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture2D.h"
