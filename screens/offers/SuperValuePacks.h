#pragma once

class KAC;

namespace game {

namespace SuperValuePacks {

const KAC* PackOf(bool small);

}  // namespace SuperValuePacks

}  // namespace game
