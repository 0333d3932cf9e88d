/*
 * Builds a phrase entirely in its constructor, copying text and type out of the table row, so no
 * separate Init call is needed.
 */
#include "model/records/PvpChatMessage.h"

#include "framework/data/GameDataContainer.h"
#include "model/items/BaseItemData.h"

namespace game {

PvpChatMessage::PvpChatMessage(int index) {
    using V = VornGameDataId;
    const auto vorn = BaseItemData::GetVornData();
    mContent_ = std::string(vorn.GetGameDataString(V::GD_TYPE_Phrase, index, V::GD_ID_Phrase_Content_String));
    mType_ = vorn.GetGameDataInt(V::GD_TYPE_Phrase, index, V::GD_ID_Phrase_Type_Int);
}

}  // namespace game
