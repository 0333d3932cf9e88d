/*
 * Lets model tests write small data tables as text and run the player model over them on a fake
 * host. The column maps give each table its header, Tables turns cells and links into
 * comma-separated rows, and ModelTest hands the built containers to the host that owns the model.
 * A test puts its rows, calls Load and only then the model's loaders. What the model does
 * outwardly is gathered in two logs, one of refresh events and one of calls.
 */
#pragma once

#include "framework/data/GameDataContainer.h"
#include "model/GameRunningData.h"
#include "platform/engine/Application.h"
#include "tests/support/Calls.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeModelHost.h"
#include "tests/support/GameDataBuilder.h"
#include "ui/UI_Manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game::modeltest {

// The columns the model reads of each table, as the tests author them: "@type" and "@property" lines.
struct TableColumns {
    // One type per column, separated by commas. Column 0 is the first cell after the row's name,
    // which has no type here.
    const char* types;
    // Names set under the same commas as the types: for Int,Data the text ,LevelExp leaves column
    // 0 blank and names column 1. When empty, no property line is written.
    const char* properties = "";
};

inline const std::map<int, TableColumns>& KeshColumns() {
    // Built on the first call and kept for the whole run, because Tables holds a reference to the
    // map and not a copy.
    static const std::map<int, TableColumns> columns{
        {0,
         {"Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int"}},
        {1, {"String,String,Int,Int,Int,Int,Int,Int,Int,List,Int,Int,Int"}},
        {2, {"String,String,Int,Int,String,Int,Int,Int,Int,Int,Int,Int,Data,Data,Int", ",,,,,,,,,,,,Rare,Drones,"}},
        {3,
         {"String,String,Int,Int,String,Int,Int,Int,Int,Int,Int,Int,Data,Data,Int,Int,Int,Int,Int,Int",
          ",,,,,,,,,,,,Rare,EquitmentWeapon,,,,,,"}},
        {4,
         {"String,String,Int,Int,String,Int,Int,Int,Int,Int,Int,Int,Data,Data,Int",
          ",,,,,,,,,,,,Rare,EquitmentArmor,"}},
        {5, {"String,String,Int,Int,String,Int,Int,Int,Int,Int,Int,Data,Data,Int", ",,,,,,,,,,,Rare,Chip,"}},
        {7, {"String,String,Int,Int,String,List,Int,Int,Int,Int,Int,Data,Data,Int", ",,,,,,,,,,,Rare,EquitmentSkill,"}},
        {6, {"Int,Int"}},
        {8, {"String,Int,Int,Int,Int,Int,Int,Int,Int,Int"}},
        {9, {"String,Int,Int"}},
        {10, {"Int"}},
        {11, {"String,String"}},
        {12,
         {"String,Int,Int,Int,Int,Int,Int,Int,Data,Int,Int,Int,String,List,Int,Int,List,Int,Int,Int,Int,Data,Int,"
          "List,Int",
          ",,,,,,,,Drop,,,,,,,,,,,,,EquitmentWeapon,,,"}},
        {13, {"String,Int,Int,Int,Int,Int,Int,Int,Int,Int,Int"}},
        {14, {"Int,Data", ",LevelExp"}},
        {15, {"String,String,Int,Int,Int,Int,Int,Int,Int,Int,String,String,Int,Int"}},
        {17, {"String"}},
        {19, {"String"}},
        {26, {"String"}},
        {27, {"String"}},
        {29, {"String"}},
        {30, {"String,Int,Int,Int,Int,Int,Int,Int,Int"}},
        {31, {"Int,Data,Int", ",TalentLevel,"}},
        {34, {"Int,Data,Int,Int", ",Item,,"}},
        {35, {"String,Int,Int,Int"}},
        {36, {"String,Int,Int,Int"}},
        {38, {"String,Data,Int,Int,List,List", ",StageShow,,,,"}},
        {40, {"Int"}},
        {43, {"String,Int,Int,Int,Int,Int,Int,Int,Int"}},
        {47, {"Int,Int,Int"}},
        {48, {"String,List,Int,Int"}},
        {54, {"String"}},
    };
    return columns;
}

inline const std::map<int, TableColumns>& VornColumns() {
    // Table numbers count separately in the two sets: table 9 has three columns in the other map
    // and one here.
    static const std::map<int, TableColumns> columns{
        {1, {"String,Sprite,Sprite,Int,Int,Sprite,Sprite,Sprite,Sprite,String,String,Int"}},
        {2, {"Sprite,Sprite"}},
        {3, {"Sprite"}},
        {4, {"Sprite,Sprite,String"}},
        {5, {"Sprite"}},
        {7, {"Sprite,Sprite"}},
        {9, {"String"}},
        {11, {"Sprite"}},
        {12, {"String,String,String,Int,Int,Float,String"}},
        {15, {"Sprite,String"}},
        {20, {"String"}},
        {29, {"Sprite,Sprite,Int"}},
        {30, {"Sprite,Sprite,String,String"}},
        {35, {"Sprite"}},
        {36, {"Sprite"}},
        {43, {"Sprite"}},
        {46, {"String,List,Int,Int,List,Int"}},
        {47,
         {"String,Int,Int,Int,Int,Int,String,Int,String,String,Data,Int,Int,Int,List,String,Int,Int,Int,Int,Int,"
          "Data,List,Int,Int,Int,Int",
          ",,,,,,,,,,Activity_Drop,,,,,,,,,,,Activity_Level,,,,,"}},
        {48, {"String,Int,Int,Int,Int,Int,Int,List"}},
        {49, {"Int,List,String,Int,Float"}},
        {50, {"String"}},
        {51, {"String,Int,Int,Int,Int,Int,String,Int,String,String,Data,Int,Int,Int", ",,,,,,,,,,Activity_Drop,,,"}},
        {52, {"String,Int,Int,Int,Int,Int,Int"}},
        {55, {"Int"}},
        {56, {"Sprite"}},
        {59, {"String,List,Int,List"}},
        {61, {"Int"}},
        {63, {"Float"}},
        {64, {"Int,Int"}},
        {71, {"String"}},
        {73, {"String,String,String,Sprite"}},
        {81, {"Int,Int"}},
        {84, {"Int"}},
        {85, {"String"}},
    };
    return columns;
}

// A List cell names its entry counted from 1: the cell that reads back as `entry`.
inline std::string ListCell(int entry) {
    // Entry 0 is written as 1 and entry 2 as 3.
    return std::to_string(entry + 1);
}

// A data-table container of the rows a test declares, each row given as its name, the cells it sets by column
// number and its links; the other cells are blank.
class Tables {
public:
    // Headers are written for all tables of the map at once, so a table without rows still has its
    // columns. Table 14 of the first set becomes @type,Int,Data and, on the next line,
    // @property,,LevelExp.
    explicit Tables(bool vorn) : builder_(vorn), columns_(vorn ? VornColumns() : KeshColumns()) {
        for (const auto& [table, c] : columns_) {
            std::string header = std::string("@type,") + c.types;
            if (*c.properties) header += std::string("\n@property,") + c.properties;
            builder_.Header(table, header);
        }
    }

    // Walks the declared columns and writes a comma for each, set or not, so that later cells and
    // the links keep their places. For the types Int,List,String,Int,Float a row n with cell 0 set
    // to 3 becomes n,3,,,,0. Returns the object itself, so calls can be chained.
    Tables& Put(int table, int row, const std::string& name, const std::map<int, std::string>& cells = {},
                const std::vector<std::string>& links = {}) {
        const auto it = columns_.find(table);
        const auto types = it == columns_.end() ? std::vector<std::string>{} : Types(it->second.types);
        std::string line = name;
        for (int c = 0; c < static_cast<int>(types.size()); ++c) {
            line += ',';
            if (const auto cell = cells.find(c); cell != cells.end())
                line += Quote(cell->second);
            else if (types[static_cast<std::size_t>(c)] == "Float")
                line += '0';  // a float cell is never blank
        }
        // Links follow the last column and are not quoted, so a link must not contain a comma.
        for (const auto& link : links) line += "," + link;
        builder_.Row(table, row, line);
        return *this;
    }
    testsupport::GameDataBuilder& builder() { return builder_; }
    engine::Ref<GameDataContainer> Build() const { return builder_.Build(); }

private:
    // Splits at commas and starts with one empty entry, so Int,Data gives two entries and blank
    // places between commas are kept.
    static std::vector<std::string> Types(const char* types) {
        std::vector<std::string> out(1);
        for (const char* p = types; *p; ++p) {
            if (*p == ',')
                out.emplace_back();
            else
                out.back() += *p;
        }
        return out;
    }
    // Keeps a cell in one piece: text with a comma or a quote is wrapped in quotes and its inner
    // quotes are doubled, other text passes unchanged. Without it a,b would fill two columns and
    // shift the rest of the row.
    static std::string Quote(const std::string& text) {
        if (text.find(',') == std::string::npos && text.find('"') == std::string::npos) return text;
        std::string quoted = "\"";
        for (const char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        return quoted + "\"";
    }

    testsupport::GameDataBuilder builder_;
    const std::map<int, TableColumns>& columns_;
};

// A host of the model (in place of the controller) with a fresh player model and the two containers the test
// builds. Refresh events of the groups a test listens to are recorded in `events` as (group, parameter); what the
// model asks of persistence, the online services and the controller's later services lands in `calls`
// ("SaveItemData(true,false)").
class ModelTest : public testsupport::EngineTest {
protected:
    // The base prepares the engine before the host object is created. The host owns the model
    // through mRunningData_, and `model` is just a plain pointer to it, so it must be fetched
    // again if a test replaces the running data.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Application::SetIsPlaying(true);
        gm = engine::GameObject::Create("ModelHost")->AddComponent<testsupport::FakeModelHost>();
        gm->calls = &calls;
        gm->mRunningData_ = std::make_unique<GameRunningData>();
        model = gm->mRunningData_.get();
    }
    // The playing flag is shared by the whole process, so it is cleared here for the next test,
    // but only after the base teardown.
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        engine::Application::SetIsPlaying(false);
    }

    // Replaces both containers, so it may be called again after more rows are put. The ASSERT ends
    // only this method: after a failure the calling test still runs on.
    void Load(const Tables& k, const Tables& v) {
        gm->mEditorDataKesh_ = k.Build();
        gm->mEditorDataVorn_ = v.Build();
        ASSERT_TRUE(gm->mEditorDataKesh_ && gm->mEditorDataVorn_);
    }

    // Call this before the action under test, since earlier refreshes are not recorded. All groups
    // share one listener object, made on the first call. Each callback keeps its own copy of the
    // group name, so events from several groups stay apart in one list, in order of arrival.
    void Listen(std::initializer_list<const char*> groups) {
        if (!listener_) listener_ = engine::GameObject::Create("Listener");
        for (const char* group : groups) {
            UI_Manager::GetInstance()->RegisterRefreshEvent(
                listener_, [this, g = std::string(group)](const std::string& p) { events.emplace_back(g, p); }, group);
        }
    }

    // Each test gets its own fixture object, so rows put by one test do not reach another.
    Tables kesh{false};
    Tables vorn{true};
    // The host holds the run state the model reads, under the controller's field names.
    testsupport::FakeModelHost* gm = nullptr;
    GameRunningData* model = nullptr;
    std::vector<std::pair<std::string, std::string>> events;
    // The host writes here through a pointer set in SetUp.
    testsupport::Calls calls;

private:
    engine::GameObject* listener_ = nullptr;
};

}  // namespace game::modeltest
