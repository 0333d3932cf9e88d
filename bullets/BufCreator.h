#pragma once

// The effect record an attacker's hits inflict is the player model's: one definition for both.
#include "model/battle/BufCreator.h"
