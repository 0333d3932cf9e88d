#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <string>

namespace game {

// A layout reference picture for the editor; hidden as soon as the game runs.
class UI_ReferenceImage : public engine::Behaviour {
public:
    std::string m_ImagePath;
    engine::Vector3 m_LastPos{-1, -1, 0};
    engine::Vector2 m_LastSize{0, 0};

    const std::string& ReferenceImagePath() const { return m_ImagePath; }
    void SetReferenceImagePath(const std::string& path) {
        if (path != m_ImagePath) m_ImagePath = path;
    }
    void Init() {}

    static void Reflect(engine::TypeBuilder<UI_ReferenceImage>& t);

protected:
    void Start() override;
};

}  // namespace game
