#pragma once

#include "protocol/Base64.h"

#include <string>

namespace testsupport {

// The bytes a request posted as the form field "data" (percent-encoded Base64); empty when there is none.
inline std::string FormData(const std::string& body) {
    const std::string key = "data=";
    if (!body.starts_with(key)) return {};
    std::string text;
    for (std::size_t i = key.size(); i < body.size(); ++i) {
        if (body[i] == '%' && i + 2 < body.size()) {
            text += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += body[i];
        }
    }
    return game::Base64::Decode(text).value_or("");
}

}  // namespace testsupport
