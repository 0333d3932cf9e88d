#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace tools {

// One child control that the holder class references.
struct HolderField {
    std::string name;  // the child's object name, also the field name
    std::string path;  // path below the template root, "a/b"
    std::string type;  // control type name; "GameObject" for the object itself
};

struct HolderOptions {
    std::string className;    // defaults to the template root's name followed by classSuffix
    std::string classSuffix;  // "SAComponent" for widget holders
    std::string baseClass = "engine::Behaviour";
    std::string baseInclude = "platform/engine/Behaviour.h";
    std::string nameSpace = "game";
    std::string source;                              // shown in the generated header's first comment
    std::map<std::string, std::string> typeHeaders;  // extra control types: type name -> header
};

// Turns a window or widget template (the engine's JSON node tree) into a holder class: one Ref per named child
// control, the NAME constant, ClearUIComponents() and BindUIComponents().
class UiHolderGenerator {
public:
    explicit UiHolderGenerator(HolderOptions options);

    // Collects the fields; problems (duplicate names, unknown types) go to warnings().
    bool Load(const nlohmann::json& root);
    std::string Header() const;

    const std::vector<HolderField>& fields() const { return fields_; }
    const std::vector<std::string>& warnings() const { return warnings_; }
    const std::string& className() const { return options_.className; }

private:
    void Visit(const nlohmann::json& node, const std::string& path, bool isRoot);
    std::string FieldType(const HolderField& f) const;
    std::string HeaderOf(const std::string& type) const;

    HolderOptions options_;
    std::vector<HolderField> fields_;
    std::vector<std::string> warnings_;
};

}  // namespace tools
