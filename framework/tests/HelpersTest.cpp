/*
 * Tests small framework helpers: searches and edits on a transform tree, pooled waiters, string
 * and colour conversions, XML attribute parsing, and file access. The tree tests share a four-node
 * hierarchy built anew in SetUp, where two nodes have the same name so that the result reveals the
 * search order. The file tests work below the fixture's directory dir_ and check there, with
 * std::filesystem, what was or was not written. Steps that depend on time or on destruction
 * advance the engine with RunFrames or RunSeconds before looking.
 */
#include "framework/ColorExtension.h"
#include "framework/FileCache.h"
#include "framework/FileUtility.h"
#include "framework/GameObjectExtension.h"
#include "framework/IOExtentions.h"
#include "framework/StringExtention.h"
#include "framework/TransformExtension.h"
#include "framework/VornExtensions.h"
#include "framework/XmlUtils.h"
#include "framework/Yields.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

class TreeHelpersTest : public testsupport::FrameworkTest {
protected:
    // root ─ B ─ A1("Target")
    //      └ A2("Target")
    void SetUp() override {
        // The base set-up runs first, before any object is made.
        testsupport::FrameworkTest::SetUp();
        root = Make("Root")->transform();
        b = Make("B", root)->transform();
        a1 = Make("Target", b)->transform();
        a2 = Make("Target", root)->transform();
    }
    Transform* root = nullptr;
    Transform* b = nullptr;
    Transform* a1 = nullptr;
    Transform* a2 = nullptr;
};

// With true, GetChildByName goes depth first and meets a1 inside B before a2; with false it looks
// at direct children, where a2 is the match. FindRecursive also tests the start node itself.
TEST_F(TreeHelpersTest, SearchOrders) {
    EXPECT_EQ(TransformExtension::GetChildByName(root, "Target", true), a1);  // B's subtree before B's sibling
    EXPECT_EQ(TransformExtension::GetChildByName(root, "Target", false), a2);
    EXPECT_EQ(VornExtensions::FindRecursive(root, "Target"), a2);  // children from the last
    EXPECT_EQ(VornExtensions::FindRecursive(root, "Root"), root);
    EXPECT_EQ(VornExtensions::FindRecursive(root, "None"), nullptr);
    EXPECT_EQ(TransformExtension::GetChildrenByName(root, "Target", true), (std::vector<Transform*>{a1, a2}));
    EXPECT_EQ(TransformExtension::GetChildByName(nullptr, "Target", true), nullptr);
    EXPECT_TRUE(TransformExtension::GetChildrenByName(nullptr, "Target", true).empty());
}

TEST_F(TreeHelpersTest, ComponentsByRecursionSkipRejectedSubtrees) {
    std::vector<Transform*> all;
    GameObjectExtension::GetComponentsInChildrenByRecursion<Transform>(root->gameObject(), all, true);
    EXPECT_EQ(all, (std::vector<Transform*>{root, b, a1, a2}));
    std::vector<Transform*> pruned;
    // B is listed although the predicate rejects it: a rejection stops the descent, so a1 is what
    // drops out. The false flag leaves out the start object.
    GameObjectExtension::GetComponentsInChildrenByRecursion<Transform>(root->gameObject(), pruned, false, {},
                                                                       [&](Transform* t) { return t != b; });
    EXPECT_EQ(pruned, (std::vector<Transform*>{b, a2}));
}

TEST_F(TreeHelpersTest, DestroyChildrenWithAFilter) {
    std::vector<std::string> asked;
    // Returning false spares a child. B is kept whole and its own child is never asked about, so
    // two names are recorded.
    TransformExtension::DestoryAllChildren(root, 0, [&](Transform* t) {
        asked.push_back(t->name());
        return t != b;
    });
    // The children are counted after a frame has run, which gives the destruction time to take
    // effect.
    RunFrames(1);
    EXPECT_EQ(asked, (std::vector<std::string>{"Target", "B"}));  // last child first
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(VornExtensions::EnsureGetComponent<Transform>(root->gameObject()), root);
}

TEST_F(TreeHelpersTest, WaitersAreReusedOnlyOnceFinished) {
    auto& first = Yields::WaitForSeconds(0.5);
    // The first waiter is still unfinished, so an equal duration must yield a different object.
    auto& second = Yields::WaitForSeconds(0.5);
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.keepWaiting());
    RunSeconds(0.6);
    // This call has to come before the next request: the waiter goes back to its list when
    // keepWaiting reports false, not at the moment its time runs out.
    EXPECT_FALSE(first.keepWaiting());  // finishing returns it to its list
    EXPECT_EQ(&Yields::WaitForSeconds(0.5), &first);
    EXPECT_NE(Yields::GetWaitForSecondsInstance(0.5).get(), &first);
}

TEST(StringHelpersTest, Tables) {
    struct NameCase {
        const char* path;
        const char* name;
    };
    // A name is returned when the path has a folder separator and an extension; otherwise the
    // result is empty. Just the last extension is cut, so x.tar.gz gives x.tar, and a dot in a
    // folder name does not count.
    for (const NameCase& c : {NameCase{"a\\b\\icon.png", "icon"}, NameCase{"icon.png", ""}, NameCase{"a/icon", ""},
                              NameCase{"a/b.c/x.tar.gz", "x.tar"}})
        EXPECT_EQ(StringExtention::GetFileNamePath(c.path), c.name) << c.path;
    struct OnlyCase {
        const char* text;
        bool ok;
    };
    for (const OnlyCase& c : {OnlyCase{"", false}, OnlyCase{"a-b", false}, OnlyCase{"a b", false},
                              OnlyCase{"Abc_09", true}, OnlyCase{"é", false}})
        EXPECT_EQ(StringTools::IsStringOnlyContainEnglishNumber(c.text), c.ok) << c.text;
    EXPECT_EQ(StringExtention::Combine({"a", "", "bc"}), "abc");
    EXPECT_EQ(StringExtention::Format("{0}-{1}", 1, 2), "1-2");

    // 16744448 is 0xFF8000, so red is 255, green is 128 and blue is 0.
    engine::Color c = ColorExtension::GetNewColorWithIntValue(16744448, 1);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(ColorExtension::GetNewColorWithDifferentAlpha(c, 0.5f).a, 0.5f);
}

TEST(XmlHelpersTest, AttributesKeepTheirValuePlaces) {
    const std::string text = R"(<a name="Icon" size = '12'  empty="">)";
    // Index 3 is the n of name, just after the tag name and its space.
    int i = 3;
    std::vector<XmlAttribute> attrs;
    ASSERT_TRUE(XmlUtils::ParseAttributes(text, i, attrs, '>', '/', false));
    ASSERT_EQ(attrs.size(), 3u);
    struct Want {
        const char* name;
        const char* value;
    };
    const Want want[] = {{"name", "Icon"}, {"size", "12"}, {"empty", ""}};
    for (std::size_t k = 0; k < attrs.size(); ++k) {
        EXPECT_EQ(attrs[k].Name, want[k].name);
        // ValueStart and ValueLength point into the parsed text and leave out the quotes, so an
        // empty value has length 0.
        EXPECT_EQ(
            text.substr(static_cast<std::size_t>(attrs[k].ValueStart), static_cast<std::size_t>(attrs[k].ValueLength)),
            want[k].value)
            << want[k].name;
    }
    EXPECT_EQ(text[static_cast<std::size_t>(i)], '>');

    int j = 0;
    EXPECT_EQ(XmlUtils::SkipValue("abc def", j, ' ', ' ', false), 3);
    EXPECT_EQ(j, 3);
    std::string error;
    // SkipValue moved j to 3, and the next parse must start at the beginning. The unquoted 5 is
    // refused, with the attribute named in the error.
    j = 0;
    EXPECT_FALSE(XmlUtils::ParseAttributes("w=5>", j, attrs, '>', '>', true, &error));
    EXPECT_EQ(error, "Unexpected token after w");
}

class FileHelpersTest : public testsupport::FrameworkTest {};

TEST_F(FileHelpersTest, FileCacheNamesAndDefaults) {
    EXPECT_EQ(FileCache::LoadString("", "dflt"), "dflt");
    EXPECT_EQ(FileCache::LoadString("absent", "dflt"), "dflt");
    FileCache::SaveString("lg.locale", "AR");
    EXPECT_EQ(FileCache::LoadString("/lg.locale", ""), "AR");
    // Saving an empty string leaves the stored value in place, so this call cannot be used to
    // clear an entry.
    FileCache::SaveString("lg.locale", "");
    EXPECT_EQ(FileCache::LoadString("lg.locale", ""), "AR");
    EXPECT_EQ(FileCache::getFullPath("/lg.locale"), FileCache::SAVE_PATH() + "/lg.locale");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "ZEREVADEZ" / "lg.locale"));

    // Paths that climb out with ".." are refused both ways. The load below would lead back to a
    // file that exists, yet it returns the default.
    FileCache::SaveString("../escape", "x");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "escape"));
    EXPECT_EQ(FileCache::LoadString("../ZEREVADEZ/lg.locale", "dflt"), "dflt");
}

TEST_F(FileHelpersTest, FileUtilityAndFolders) {
    // FileUtility's relative paths resolve below this data path, so it is set before the first
    // write. "../outside.txt" would then land directly in dir_, which is where its absence is
    // checked.
    engine::Application::SetDataPath((dir_ / "data").string());
    FileUtility::Write("/Resources/a/b.csv", "x,y");
    EXPECT_TRUE(FileUtility::IsFileExists("Resources/a/b.csv"));
    EXPECT_EQ(FileUtility::Read("Resources/a/b.csv"), "x,y");
    EXPECT_EQ(FileUtility::Read("missing"), "");
    EXPECT_FALSE(FileUtility::IsFileExists(""));
    // The folder copy does not exist yet; copying has to create it.
    FileUtility::CopyFile("Resources/a/b.csv", "copy/c.csv");
    EXPECT_EQ(FileUtility::Read("copy/c.csv"), "x,y");
    FileUtility::Write("../outside.txt", "no");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "outside.txt"));
    FileUtility::DeleteFolder("copy");
    EXPECT_FALSE(FileUtility::IsFolderExists("copy"));
    // FAIL returns from the enclosing function, so the callback must return void. It must not run
    // at all for a missing folder.
    EXPECT_FALSE(FileUtility::WalkFolder(
        "no/such/folder", [](const std::string&) { FAIL(); }, true));

    std::string empty = (dir_ / "fresh").string();
    // Despite the name, a missing directory is created. An existing one loses its contents but
    // stays.
    IOExtentions::EmptyDirIfExists(empty);
    EXPECT_TRUE(std::filesystem::is_directory(empty));
    // The temporary stream closes at the end of this statement, so the file is complete and no
    // longer open when the directory is emptied.
    std::ofstream((dir_ / "fresh" / "f").string()) << "1";
    IOExtentions::EmptyDirIfExists(empty);
    EXPECT_TRUE(std::filesystem::is_empty(empty));
    EXPECT_FALSE(IOExtentions::DeleteFileIfExists((dir_ / "fresh" / "f").string()));
}

}  // namespace
}  // namespace game
