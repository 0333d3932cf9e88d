#pragma once

#include "platform/engine/FieldCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/SerialContext.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class TextAsset;

// Packaged resources under one root folder (default "res", or $GAME_RES_ROOT),
// by path without extension. Each file is tried as .json (templates also
// .prefab.json), .txt, .bytes, .csv and .proto, in that order. Loads are cached
// and shared until unloaded. What a file becomes depends on what is asked for:
// a TextAsset is the raw text; a GameObject (or a component of one) is a
// template, kept inactive outside every scene; any other type is a data asset
// or light asset made from a JSON object with "$type" (and an optional
// "name", else the file's name).
class Resources {
public:
    static void SetRoot(std::string path);
    static std::string Root();

    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Ref<T>(Pick<T>(LoadObject(path, detail::AssetKindOf<T>()), path, true));
    }
    static Ref<Object> Load(std::string_view path) { return Ref<Object>(LoadObject(path, AssetKind::Any)); }

    // Completes at the async-completion step of a later frame (see SetLatency).
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return StartAsync(path, detail::AssetKindOf<T>(),
                          [](Object* o) -> Object* { return detail::AsObjectOrNull(Pick<T>(o, "", false)); });
    }

    // The same for a kind and a picker chosen at run time (the keyed asset system's loads).
    static std::shared_ptr<ResourceRequest> LoadAsyncAs(std::string_view path, AssetKind kind,
                                                        Object* (*pick)(Object*)) {
        return StartAsync(path, kind, pick);
    }

    // Every asset of type T in the folder and its subfolders, by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> out;
        for (const std::string& path : ListPaths(folder))
            if (T* t = Pick<T>(LoadObject(path, detail::AssetKindOf<T>(), /*quiet*/ true), path, false))
                out.emplace_back(t);
        return out;
    }

    // Destroys the asset (its refs die) and forgets it; the next Load reads the file again.
    static void UnloadAsset(Object* asset);
    // Headless no-op that still completes on the next frame.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static bool Exists(std::string_view path);

    // The resource path an asset was loaded from.
    static std::optional<std::string> PathOf(const Object* asset);
    // The file a path resolves to (first matching extension), if any.
    static std::optional<std::string> FileOf(std::string_view path);
    // Raw content of a resource; logs and answers nothing when missing.
    static std::optional<std::string> ReadText(std::string_view path, std::string* file = nullptr);

    // Test latency for LoadAsync, per path: complete after `frames` frames
    // (default 1), never, or fail (asset null).
    static void SetLatency(const std::string& path, int frames);
    static void SetLatencyNever(const std::string& path);
    static void SetFailure(const std::string& path);
    static void ClearLatencies();

    // The asset a document of that content makes, as a file would (bundles hold documents, not files): a template,
    // a data asset or the text (`text`, when given, is the document's source and is taken). Null with a line
    // naming `file` when the document is nested too deep or does not make that kind. Not cached.
    static Object* MakeFromDocument(const nlohmann::json& doc, AssetKind kind, const std::string& file,
                                    std::string_view path, std::string* text = nullptr);

    // For field readers: a cached asset by path and the type they want.
    static Object* LoadForField(const std::string& path, AssetKind kind);
    static Object* LoadAs(std::string_view path, AssetKind kind);
    static std::string TypeNameOf(const Object* obj);
    static void Internal_Reset();

    // The asked type of a loaded object: the object itself, or a template's component; logs a wrong type.
    template <class T>
    static T* Pick(Object* o, std::string_view path, bool log) {
        if (!o) return nullptr;
        T* t = nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* g = dynamic_cast<GameObject*>(o)) t = g->GetComponent<T>();
        } else {
            t = dynamic_cast<T*>(o);
        }
        if (!t && log) LogWrongType(path, o, typeid(T));
        return t;
    }

private:
    static Object* LoadObject(std::string_view path, AssetKind kind, bool quiet = false);
    static std::shared_ptr<ResourceRequest> StartAsync(std::string_view path, AssetKind kind, Object* (*pick)(Object*));
    static std::vector<std::string> ListPaths(std::string_view folder);
    static void LogWrongType(std::string_view path, const Object* found, const std::type_info& wanted);
};

}  // namespace engine
