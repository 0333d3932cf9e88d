#include "tools/ui_codegen/UiHolderGenerator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <sstream>
#include <string_view>

namespace tools {

namespace {

struct KnownType {
    std::string_view name;
    std::string_view header;
};

// Engine controls, most specific first: a child without an explicit component choice is typed by the first
// of these it carries.
constexpr std::array<KnownType, 25> kKnownTypes = {{
    {"Button", "platform/ui/Button.h"},
    {"Toggle", "platform/ui/Toggle.h"},
    {"Slider", "platform/ui/Slider.h"},
    {"InputField", "platform/ui/InputField.h"},
    {"ScrollRect", "platform/ui/ScrollRect.h"},
    {"RecyclingScroller", "platform/ui/RecyclingScroller.h"},
    {"TextLabel", "platform/ui/TextLabel.h"},
    {"Text", "platform/ui/Text.h"},
    {"RawImage", "platform/ui/RawImage.h"},
    {"Image", "platform/ui/Image.h"},
    {"ToggleGroup", "platform/ui/ToggleGroup.h"},
    {"VideoPlayer", "platform/ui/VideoPlayer.h"},
    {"CanvasGroup", "platform/ui/CanvasGroup.h"},
    {"Canvas", "platform/ui/Canvas.h"},
    {"Mask", "platform/ui/Mask.h"},
    {"RectMask2D", "platform/ui/RectMask2D.h"},
    {"LayoutElement", "platform/ui/LayoutElement.h"},
    {"ContentSizeFitter", "platform/ui/ContentSizeFitter.h"},
    {"HorizontalLayoutGroup", "platform/ui/HorizontalLayoutGroup.h"},
    {"VerticalLayoutGroup", "platform/ui/VerticalLayoutGroup.h"},
    {"GridLayoutGroup", "platform/ui/GridLayoutGroup.h"},
    {"Selectable", "platform/ui/Selectable.h"},
    {"RectTransform", "platform/ui/RectTransform.h"},
    {"Transform", "platform/engine/Transform.h"},
    {"GameObject", "platform/engine/GameObject.h"},
}};
constexpr size_t kMainControlCount = 10;  // the first entries of kKnownTypes are main controls

constexpr std::array<std::string_view, 12> kControlPrefixes = {
    "Btn_", "Text_", "Img_", "Icon_", "Bg_", "Panel_", "Page_", "Toggle_", "Slider_", "Input_", "Scroll_", "Obj_"};

std::string ShortTypeName(const std::string& full) {
    const size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

const nlohmann::json* FindComponent(const nlohmann::json& node, std::string_view type) {
    if (!node.contains("components") || !node["components"].is_array()) return nullptr;
    for (const auto& c : node["components"]) {
        if (c.is_object() && c.value("$type", "") == type) return &c;
    }
    return nullptr;
}

}  // namespace

UiHolderGenerator::UiHolderGenerator(HolderOptions options) : options_(std::move(options)) {}

bool UiHolderGenerator::Load(const nlohmann::json& root) {
    fields_.clear();
    warnings_.clear();
    if (!root.is_object()) {
        warnings_.push_back("template is not a JSON object");
        return false;
    }
    if (options_.className.empty()) options_.className = root.value("name", "") + options_.classSuffix;
    if (!IsIdentifier(options_.className)) {
        warnings_.push_back("class name '" + options_.className + "' is not an identifier");
        return false;
    }
    Visit(root, "", true);
    return true;
}

void UiHolderGenerator::Visit(const nlohmann::json& node, const std::string& path, bool isRoot) {
    bool standalone = false;
    if (!isRoot) {
        const std::string name = node.value("name", "");
        const nlohmann::json* marker = FindComponent(node, "UI_Base");
        const bool prefixed = std::any_of(kControlPrefixes.begin(), kControlPrefixes.end(),
                                          [&](std::string_view p) { return name.rfind(p, 0) == 0; });
        const bool member = marker ? marker->value("generateMember_", false) : prefixed;
        standalone = marker && marker->value("generateStandaloneComponent_", false);
        if (member) {
            HolderField f{name, path, ""};
            if (marker) f.type = ShortTypeName(marker->value("componentName_", ""));
            if (f.type.empty()) {
                f.type = "GameObject";
                for (size_t i = 0; i < kMainControlCount; ++i) {
                    if (FindComponent(node, kKnownTypes[i].name)) {
                        f.type = std::string(kKnownTypes[i].name);
                        break;
                    }
                }
            }
            const bool duplicate =
                std::any_of(fields_.begin(), fields_.end(), [&](const HolderField& o) { return o.name == name; });
            if (!IsIdentifier(name)) {
                warnings_.push_back("child '" + path + "' has no usable field name; skipped");
            } else if (duplicate) {
                warnings_.push_back("child name '" + name + "' is used twice; the second ('" + path + "') is skipped");
            } else {
                if (HeaderOf(f.type).empty()) {
                    warnings_.push_back("child '" + name + "' names unknown control '" + f.type +
                                        "'; referenced as its object");
                    f.type = "GameObject";
                }
                fields_.push_back(f);
            }
        }
    }
    // A standalone widget gets its own holder class; its children are not this holder's fields.
    if (standalone || !node.contains("children") || !node["children"].is_array()) return;
    for (const auto& child : node["children"]) {
        if (!child.is_object()) continue;
        const std::string childName = child.value("name", "");
        Visit(child, path.empty() ? childName : path + "/" + childName, false);
    }
}

std::string UiHolderGenerator::HeaderOf(const std::string& type) const {
    if (auto it = options_.typeHeaders.find(type); it != options_.typeHeaders.end()) return it->second;
    for (const auto& k : kKnownTypes) {
        if (k.name == type) return std::string(k.header);
    }
    return {};
}

std::string UiHolderGenerator::FieldType(const HolderField& f) const {
    const bool engineType =
        std::any_of(kKnownTypes.begin(), kKnownTypes.end(), [&](const KnownType& k) { return k.name == f.type; }) &&
        !options_.typeHeaders.count(f.type);
    return engineType ? "engine::" + f.type : f.type;
}

std::string UiHolderGenerator::Header() const {
    std::set<std::string> includes{"platform/engine/Log.h", "platform/engine/Ref.h", "platform/ui/UiHolderBinding.h",
                                   options_.baseInclude};
    for (const auto& f : fields_) includes.insert(HeaderOf(f.type));
    const std::string& cls = options_.className;

    std::ostringstream o;
    o << "// Generated by ui_codegen from " << (options_.source.empty() ? cls : options_.source)
      << ". Do not edit: change the template and rebuild.\n#pragma once\n\n";
    for (const auto& inc : includes) o << "#include \"" << inc << "\"\n";
    o << "\n#include <string>\n#include <string_view>\n\n";
    if (!options_.nameSpace.empty()) o << "namespace " << options_.nameSpace << " {\n\n";
    o << "// Child controls of the template \"" << cls << "\"; bound by name when the object wakes.\n";
    o << "class " << cls << "_Generated : public " << options_.baseClass << " {\npublic:\n";
    o << "    static constexpr std::string_view NAME = \"" << cls << "\";\n\n";
    o << "    // The holder's debug line: \"[ " << cls << ":]\" and the content.\n";
    o << "    static void ShowLog(std::string_view content) {\n"
      << "        engine::Debug::Log(\"[ \" + std::string(NAME) + \":]\" + std::string(content));\n    }\n\n";
    for (const auto& f : fields_) o << "    engine::Ref<" << FieldType(f) << "> " << f.name << ";\n";
    o << "\n    void ClearUIComponents() {\n";
    for (const auto& f : fields_) o << "        " << f.name << " = nullptr;\n";
    o << "    }\n\n";
    o << "    // Missing or mistyped children log one line each and leave their field empty.\n";
    o << "    void BindUIComponents() {\n";
    o << "        engine::UiHolderBinding bind(NAME, transform());\n";
    for (const auto& f : fields_)
        o << "        bind(" << f.name << ", \"" << f.name << "\", \"" << f.path << "\", \"" << f.type << "\");\n";
    o << "    }\n\n";
    o << "protected:\n";
    o << "    void Awake() override {\n        " << options_.baseClass
      << "::Awake();\n        BindUIComponents();\n    }\n";
    o << "};\n";
    if (!options_.nameSpace.empty()) o << "\n}  // namespace " << options_.nameSpace << "\n";
    return o.str();
}

}  // namespace tools
