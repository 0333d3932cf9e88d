/*
 * Runs the holder generator on small templates held in memory and checks what it collects and what
 * it writes. Each test builds the options, calls Load, then looks at the fields and warnings;
 * Header is asked only after a successful Load. The header text is checked by substring, so its
 * layout may change as long as the quoted pieces stay intact.
 */
#include "tools/ui_codegen/UiHolderGenerator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Each node covers one rule: a button that also has an image, a bare image, a standalone widget
// with its own child, a marked icon inside an unmarked parent, a repeated name, and a text whose
// marker is off.
constexpr const char* kTemplate = R"({
  "name": "UI_Rules",
  "components": [{"$type": "UI_Window"}],
  "children": [
    {"name": "Btn_Ok", "components": [{"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Decor", "components": [{"$type": "Image"}]},
    {"name": "Panel_List", "components": [
        {"$type": "UI_Base", "generateMember_": true, "generateStandaloneComponent_": true,
         "componentName_": "Game.UI.Page_ListSAComponent"}],
     "children": [{"name": "Btn_Inner", "components": [{"$type": "Button"}]}]},
    {"name": "Holder", "children": [
        {"name": "Icon_Star", "components": [
            {"$type": "UI_Base", "generateMember_": true, "componentName_": "Engine.UI.Image"}]},
        {"name": "Btn_Ok", "components": [{"$type": "Button"}]},
        {"name": "Text_Off", "components": [{"$type": "UI_Base", "generateMember_": false}, {"$type": "Text"}]}
    ]}
  ]
})";

// Decor, Holder and Text_Off give no field: an image alone isn't enough, an unmarked parent is
// only walked through, and a false marker wins over the Text control beside it.
TEST(HolderGeneratorRulesTest, FieldsFollowMarkersPrefixesAndMainControls) {
    tools::HolderOptions options;
    // The key is the last dotted part of componentName_, so "Game.UI.Page_ListSAComponent" is
    // looked up as Page_ListSAComponent; the value becomes the include checked below.
    options.typeHeaders["Page_ListSAComponent"] = "ui/widgets/Page_ListSAComponent.h";
    tools::UiHolderGenerator g(options);
    ASSERT_TRUE(g.Load(nlohmann::json::parse(kTemplate)));
    ASSERT_EQ(g.fields().size(), 3u);
    EXPECT_EQ(g.fields()[0].name, "Btn_Ok");
    EXPECT_EQ(g.fields()[0].type, "Button");
    EXPECT_EQ(g.fields()[1].name, "Panel_List");
    EXPECT_EQ(g.fields()[1].type, "Page_ListSAComponent");
    EXPECT_EQ(g.fields()[2].name, "Icon_Star");
    // Paths start below the root, so UI_Rules is not part of them.
    EXPECT_EQ(g.fields()[2].path, "Holder/Icon_Star");
    EXPECT_EQ(g.fields()[2].type, "Image");
    // The second Btn_Ok is reported, not generated; the standalone widget's inner button belongs to it.
    ASSERT_EQ(g.warnings().size(), 1u);
    EXPECT_NE(g.warnings()[0].find("Btn_Ok"), std::string::npos);

    const std::string header = g.Header();
    EXPECT_NE(header.find("class UI_Rules_Generated : public engine::Behaviour"), std::string::npos);
    EXPECT_NE(header.find("static constexpr std::string_view NAME = \"UI_Rules\";"), std::string::npos);
    EXPECT_NE(header.find("engine::Ref<Page_ListSAComponent> Panel_List;"), std::string::npos);
    EXPECT_NE(header.find("#include \"ui/widgets/Page_ListSAComponent.h\""), std::string::npos);
    EXPECT_NE(header.find("bind(Icon_Star, \"Icon_Star\", \"Holder/Icon_Star\", \"Image\");"), std::string::npos);
}

// No className is given, so it is built from the root's name and the suffix: Icon_Reward +
// SAComponent. The class in the header then gets _Generated on top.
TEST(HolderGeneratorRulesTest, WidgetHoldersTakeTheSuffixAndEveryHolderLogsUnderItsName) {
    tools::HolderOptions options;
    options.classSuffix = "SAComponent";
    tools::UiHolderGenerator g(options);
    ASSERT_TRUE(g.Load(nlohmann::json::parse(R"({"name": "Icon_Reward", "children": [
        {"name": "Text_rNum", "components": [{"$type": "Text"}]}]})")));
    EXPECT_EQ(g.className(), "Icon_RewardSAComponent");
    const std::string header = g.Header();
    EXPECT_NE(header.find("class Icon_RewardSAComponent_Generated"), std::string::npos);
    EXPECT_NE(header.find("engine::Debug::Log(\"[ \" + std::string(NAME) + \":]\""), std::string::npos);
}

// An unknown type costs the field its type, not its place: it stays as a GameObject and one
// warning names the type.
TEST(HolderGeneratorRulesTest, UnknownControlTypesFallBackToTheObject) {
    tools::UiHolderGenerator g({});
    ASSERT_TRUE(g.Load(nlohmann::json::parse(R"({"name": "W", "children": [
        {"name": "Bg_Odd", "components": [{"$type": "UI_Base", "generateMember_": true, "componentName_": "Nope"}]}
    ]})")));
    ASSERT_EQ(g.fields().size(), 1u);
    EXPECT_EQ(g.fields()[0].type, "GameObject");
    ASSERT_EQ(g.warnings().size(), 1u);
    EXPECT_NE(g.warnings()[0].find("Nope"), std::string::npos);
    // The root's name has to work as a class name, so one with spaces makes Load fail.
    EXPECT_FALSE(tools::UiHolderGenerator({}).Load(nlohmann::json::parse(R"({"name": "not a name"})")));
}

}  // namespace
