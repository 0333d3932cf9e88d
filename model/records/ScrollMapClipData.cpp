/*
 * Registers the clip's single field, its spawn list, with the type builder.
 */
#include "model/records/ScrollMapClipData.h"

namespace game {

void ScrollMapClipData::Reflect(engine::TypeBuilder<ScrollMapClipData>& t) {
    t.Field("mScrollMapClipAtomDataList_", &ScrollMapClipData::mScrollMapClipAtomDataList_);
}

}  // namespace game
