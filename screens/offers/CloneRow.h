#pragma once

#include "platform/engine/GameObject.h"

namespace game {

// A clone of a row template beside it, shown and bound; null when the clone has no such row.
template <class Row>
Row* CloneRow(Row& rowTemplate) {
    engine::GameObject* clone =
        engine::Object::Instantiate(rowTemplate.gameObject(), rowTemplate.transform()->parent());
    Row* row = clone ? clone->GetComponent<Row>() : nullptr;
    if (!row) return nullptr;
    row->BindUIComponents();
    clone->SetActive(true);
    return row;
}

}  // namespace game
