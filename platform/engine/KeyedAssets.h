#pragma once

#include "platform/engine/FieldCodec.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/Resources.h"

#include <memory>
#include <string_view>

namespace engine {

// One load of the keyed asset system: it ends, on a later frame, in success (with the asset) or failure.
class KeyedAssetRequest : public ResourceRequest {
public:
    enum class Status { None, Succeeded, Failed };
    Status status() const { return status_; }
    void Internal_Finish(Object* asset);

private:
    Status status_ = Status::None;
};

// Small assets (icons, atlases) by key. A key is a packaged resource path; an empty key, a miss or an asset of
// another type fails. Requests complete in the frame their resource load does, so a caller sees the same
// frames as with Resources::LoadAsync.
class KeyedAssets {
public:
    template <class T>
    static std::shared_ptr<KeyedAssetRequest> LoadAsync(std::string_view key) {
        return LoadAsync(key, detail::AssetKindOf<T>(),
                         [](Object* o) -> Object* { return detail::AsObjectOrNull(Resources::Pick<T>(o, "", false)); });
    }
    static std::shared_ptr<KeyedAssetRequest> LoadAsync(std::string_view key, AssetKind kind, Object* (*pick)(Object*));
};

}  // namespace engine
