#pragma once

#include "platform/engine/Object.h"

#include <string>
#include <string_view>

namespace engine {

// The content of a packaged text or binary file, as read.
class TextAsset : public Object {
public:
    TextAsset() = default;
    explicit TextAsset(std::string content) : content_(std::move(content)) {}

    const std::string& text() const { return content_; }
    std::string_view bytes() const { return content_; }
    std::size_t size() const { return content_.size(); }

private:
    std::string content_;
};

}  // namespace engine
