#pragma once

namespace game {

// Marks an action-description field for the editor, which gives it edit and clear buttons; the game ignores it.
struct EditAndClearActionButtonAttribute {};

}  // namespace game
