#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::detail {

// Reads a polymorphic record of base B by "$type". An unknown or missing type logs one error
// naming the file, the place and the type, and leaves a Missing placeholder (which records the
// type) so the reader's owner can refuse to run without logging again.
template <class B, class Missing>
void ReadKindOrMissing(const nlohmann::json& j, std::shared_ptr<B>& out, ReadContext& ctx, std::string_view what) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    auto type = j.is_object() ? j.find("$type") : j.end();
    std::string typeName = type != j.end() && type->is_string() ? type->template get<std::string>() : std::string();
    const auto* kind = typeName.empty() ? nullptr : Polymorphic<B>::Named(typeName);
    if (!kind) {
        if (typeName.empty())
            Log::Errorf("{}: {}: expected a {} object with a \"$type\", got {}", ctx.file(), ctx.where(), what,
                        Describe(j));
        else
            Log::Errorf("{}: {}: unknown {} type \"{}\"", ctx.file(), ctx.where(), what, typeName);
        auto missing = std::make_shared<Missing>();
        missing->missingType = typeName.empty() ? "?" : typeName;
        out = std::move(missing);
        return;
    }
    std::shared_ptr<B> made = kind->make();
    ReadFields(kind->info(), kind->self(made.get()), j, ctx);
    out = std::move(made);
}

}  // namespace engine::detail
