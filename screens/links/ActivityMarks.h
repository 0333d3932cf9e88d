#pragma once

// What the activity map tells the main menu's activity badge, and the page lock the menu runs.
#include "screens/modes/ActivityUIControl.h"
