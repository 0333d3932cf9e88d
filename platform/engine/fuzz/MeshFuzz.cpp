// Mesh assets from arbitrary bytes: reading (vertices, texture coordinates, submesh index lists checked
// against the vertices), then drawing them as a renderer's mesh through a render step, must never crash or
// leave an index past the vertices.
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "tests/support/FuzzResRoot.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::WriteFuzzResource(data, size, "m.json");
    engine::Runtime::Reset();
    engine::Ref<engine::Mesh> mesh = engine::Resources::Load<engine::Mesh>("m");
    if (!mesh) return 0;
    for (int s = 0; s < mesh->subMeshCount(); ++s)
        for (int i : mesh->GetTriangles(s))
            if (i < 0 || i >= mesh->vertexCount()) std::abort();
    auto* g = engine::GameObject::Create("Fuzz");
    g->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    g->AddComponent<engine::MeshRenderer>();
    engine::Runtime::RunFrames(1);
    return 0;
}
