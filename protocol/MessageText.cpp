#include "protocol/MessageText.h"

#include "protocol/Base64.h"

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

const FieldDescriptor* FieldNamed(const Descriptor* type, const std::string& key) {
    if (!type) return nullptr;
    for (int i = 0; i < type->field_count(); ++i)
        if (type->field(i)->json_name() == key) return type->field(i);
    return type->FindFieldByName(key);
}

// What the runtime's reader lets through silently or cannot bound: a null element of a list (dropped by the
// runtime), a lone value where the schema has a list (taken as a list of one), and nesting deep enough to
// exhaust the stack. `type` is the message the value is read as (null where the schema has none; the
// runtime reports those). Answers the path of the first offence.
std::optional<std::string> FindStructuralFault(const nlohmann::json& value, const Descriptor* type,
                                               const std::string& path, int depth) {
    if (value.is_object() || value.is_array()) {
        if (depth >= MessageText::kMaxDepth) {
            return path + ": nested deeper than " + std::to_string(MessageText::kMaxDepth) + " levels";
        }
    }
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            const std::string childPath = path.empty() ? key : path + "." + key;
            const FieldDescriptor* field = FieldNamed(type, key);
            if (field && field->is_repeated() && !field->is_map() && !child.is_array() && !child.is_null()) {
                return childPath + ": expected a list, got " + child.type_name();
            }
            const Descriptor* childType = field ? field->message_type() : nullptr;
            if (auto fault = FindStructuralFault(child, childType, childPath, depth + 1)) return fault;
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string childPath = path + "[" + std::to_string(i) + "]";
            if (value[i].is_null()) return childPath + ": null inside a list";
            if (auto fault = FindStructuralFault(value[i], type, childPath, depth + 1)) return fault;
        }
    }
    return std::nullopt;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());
    return text;
}

}  // namespace

std::string MessageText::ToBase64(const google::protobuf::Message& message) {
    return Base64::Encode(message.SerializeAsString());
}

bool MessageText::FromBase64(std::string_view text, google::protobuf::Message& message, std::string* error) {
    message.Clear();
    const std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) {
        SetError(error, "not valid Base64 text");
        return false;
    }
    if (!message.ParseFromString(*bytes)) {
        message.Clear();
        SetError(error, "bytes do not decode as " + message.GetTypeName());
        return false;
    }
    return true;
}

std::string MessageText::ToJson(const google::protobuf::Message& message) {
    std::string out;
    if (!google::protobuf::util::MessageToJsonString(message, &out).ok()) return "{}";
    return out;
}

bool MessageText::FromJson(std::string_view text, google::protobuf::Message& message, std::string* error) {
    message.Clear();
    text = WithoutByteOrderMark(text);
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {  // parse errors, and numbers out of range (1e400)
        // The library's text carries the line and column; its "[json.exception...]" tag says nothing useful.
        std::string what = e.what();
        const std::size_t tag = what.find("] ");
        SetError(error, tag == std::string::npos ? what : what.substr(tag + 2));
        return false;
    }
    if (!document.is_object()) {
        SetError(error, "the top level is not a JSON object");
        return false;
    }
    if (auto fault = FindStructuralFault(document, message.GetDescriptor(), "", 0)) {
        SetError(error, *fault);
        return false;
    }
    const auto status =
        google::protobuf::util::JsonStringToMessage(google::protobuf::StringPiece(text.data(), text.size()), &message);
    if (!status.ok()) {
        message.Clear();
        SetError(error, std::string(status.message()));
        return false;
    }
    return true;
}

}  // namespace game
