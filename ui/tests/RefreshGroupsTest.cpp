/*
 * Reads the game's own sources as text and compares the refresh groups they name with the list in
 * RefreshGroups. The test maps each listed group to its constant's name, Scan walks the source
 * tree and notes where groups are raised, registered or written as plain text, and the test then
 * reports each mismatch with its place. Since the calls are matched as text, a renamed bus
 * function has to be renamed in Scan's table too.
 */
#include "tests/support/SourceScan.h"
#include "tests/support/TestData.h"
#include "ui/RefreshGroups.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using RefreshGroups::Use;

// Gives the constant's name for a group: "default" becomes "kDefault". The cast to unsigned char
// is needed because toupper is undefined for negative char values.
std::string Ident(std::string_view name) {
    std::string id = "k" + std::string(name);
    id[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[1])));
    return id;
}

// The group a call names outright (a text or one of the constants); empty when it is passed on.
std::string NamedGroup(const std::string& arg, const std::map<std::string, std::string>& byIdent) {
    // Accepts a single literal only: the second quote must be the last character. An expression
    // such as "a" + s + "b" also starts and ends with a quote, but its second quote comes earlier,
    // so it counts as passed on.
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"' && arg.find('"', 1) == arg.size() - 1)
        return arg.substr(1, arg.size() - 2);
    constexpr std::string_view kPrefix = "RefreshGroups::";
    if (arg.starts_with(kPrefix)) {
        const auto it = byIdent.find(arg.substr(kPrefix.size()));
        // An unknown constant yields a marker rather than an empty string, so the call is not
        // skipped and later fails as a group missing from the list.
        return it != byIdent.end() ? it->second : "<unknown constant " + arg + ">";
    }
    return {};
}

// What the scan found. The maps are filled with emplace, which keeps the first place seen;
// directory order is unspecified, so that place can differ between machines.
struct Sites {
    std::map<std::string, std::string> raised;        // group -> first place
    std::map<std::string, std::string> registered;    // group -> first place
    std::map<std::string, std::string> byText;        // group -> first place naming it by a text, not a constant
    std::map<std::string, std::string> passedAsText;  // group -> first place giving its text to any call
    // The scanned sources joined together, comments included, for the final search for groups that
    // no source names.
    std::string allText;
};

Sites Scan(const std::map<std::string, std::string>& byIdent, const std::set<std::string>& byGroup) {
    struct Verb {
        // Ends with the opening parenthesis, whose position is handed to CallArguments.
        std::string_view call;
        bool registers;
        int arg;  // -1: the last
    };
    const Verb verbs[] = {{"RegisterRefreshEvent(", true, -1},
                          {"FireRefreshEvent(", false, 0},
                          {"RefreshBus::Raise(", false, 0},
                          {"InvokeRefreshEvent(", false, 1}};
    Sites sites;
    const fs::path root = testsupport::SourceRoot();
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string leaf = it->path().filename().string();
        if (it->is_directory()) {
            if (leaf.starts_with(".") || leaf == "build" || leaf == "tests" || leaf == "bench" || leaf == "fuzz" ||
                leaf == "platform" || leaf == "tools" || leaf == "res")
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string where = fs::relative(it->path(), root).string();
        // The list names every group, so scanning it would make each of them look used.
        if (where == "ui/RefreshGroups.h") continue;
        const std::string text = testsupport::ReadTextFile(it->path());
        sites.allText += text;
        // A wrapper of the bus (`tasks::Fire`, `signin::Fire`) takes the group as an argument too.
        const std::string code = testsupport::WithoutComments(text);
        for (const auto& [at, literal] : testsupport::LiteralArguments(code))
            if (byGroup.count(literal))
                sites.passedAsText.emplace(literal, where + ":" + std::to_string(testsupport::LineAt(code, at)));
        for (const Verb& verb : verbs) {
            for (auto at = text.find(verb.call); at != std::string::npos; at = text.find(verb.call, at + 1)) {
                // "UnRegisterRefreshEvent(" contains "RegisterRefreshEvent(", and a removal is not
                // a registration. The check on at keeps the subtraction from wrapping at the start
                // of the text.
                if (at >= 2 && text.compare(at - 2, 2, "Un") == 0) continue;
                const auto args = testsupport::CallArguments(text, at + verb.call.size() - 1);
                // With no arguments, size() - 1 wraps to the largest value, and the range check on
                // the next line then skips the call.
                const std::size_t index = verb.arg < 0 ? args.size() - 1 : static_cast<std::size_t>(verb.arg);
                if (index >= args.size()) continue;
                const std::string group = NamedGroup(args[index], byIdent);
                if (group.empty()) continue;
                if (args[index].front() == '"') sites.byText.emplace(group, where);
                auto& into = verb.registers ? sites.registered : sites.raised;
                into.emplace(group, where);
            }
        }
    }
    return sites;
}

// The list against the game's sources: every group a call names is listed and named by its constant (a misspelt
// text would be silently empty), a group marked raised only is never listened to and one marked registered only
// never raised, and every listed group is used.
TEST(RefreshGroupsTest, TheSourcesUseListedGroupsAsMarked) {
    std::map<std::string, std::string> byIdent;
    std::map<std::string, Use> uses;
    for (const auto& g : RefreshGroups::kAll) {
        // Keyed by constant name, so two groups that differ only in the case of their first letter
        // collide here too.
        EXPECT_TRUE(byIdent.emplace(Ident(g.name), std::string(g.name)).second) << g.name << " listed twice";
        uses.emplace(std::string(g.name), g.use);
    }
    std::set<std::string> groups;
    for (const auto& [ident, group] : byIdent) groups.insert(group);
    const Sites sites = Scan(byIdent, groups);
    // Stops here because without sources every listed group would be reported as unused, hiding
    // the real cause.
    ASSERT_FALSE(sites.allText.empty()) << "no sources under " << testsupport::SourceRoot();
    for (const auto* side : {&sites.raised, &sites.registered})
        for (const auto& [group, where] : *side)
            EXPECT_TRUE(uses.count(group)) << where << ": group \"" << group << "\" is not in RefreshGroups";
    for (const auto& [group, where] : sites.byText)
        ADD_FAILURE() << where << ": group \"" << group << "\" is named by its text, not by its RefreshGroups constant";
    for (const auto& [group, where] : sites.passedAsText)
        if (!sites.byText.count(group))
            ADD_FAILURE() << where << ": group \"" << group
                          << "\" is passed as a text, not by its RefreshGroups constant";
    // A group with neither mark may be raised and registered freely; it only has to be used.
    for (const auto& [group, use] : uses) {
        if (use == Use::eRaisedOnly && sites.registered.count(group))
            ADD_FAILURE() << sites.registered.at(group) << ": \"" << group << "\" is marked raised only";
        if (use == Use::eRegisteredOnly && sites.raised.count(group))
            ADD_FAILURE() << sites.raised.at(group) << ": \"" << group << "\" is marked registered only";
        // The quoted text counts as use as well, so a group written that way is reported for its
        // spelling and not also as unused.
        const bool used = sites.allText.find('"' + group + '"') != std::string::npos ||
                          sites.allText.find("RefreshGroups::" + Ident(group)) != std::string::npos;
        EXPECT_TRUE(used) << "\"" << group << "\" is listed but no source names it";
    }
}

}  // namespace
}  // namespace game
