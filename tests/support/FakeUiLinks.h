/*
 * Stands in for the model, controller, chat and battle screen that UI code reaches through its
 * links. FakeUiLinks owns one fake of each and Bind puts them behind the links; from then on
 * getters answer from public fields the test sets, while many requests become lines in a fake's
 * own CallLog. Icon requests by callback go through one shared SpriteLoads, which answers at once
 * or holds them until Flush. MakeItem and MakeEquip build the records a test grants, equips or
 * hands to a cell.
 */
#pragma once

#include "platform/engine/Sprite.h"
#include "tests/support/NeutralUiLinks.h"
#include "ui/links/BattleLinks.h"
#include "ui/links/ChatLinks.h"
#include "ui/links/IBaseItemData.h"
#include "ui/links/IEquipmentLevels.h"
#include "ui/links/IGameManager.h"
#include "ui/links/IGameRunningData.h"
#include "ui/links/ModelRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// What the fakes were asked, one line per call, in order ("SaveItemData true false").
struct CallLog {
    // Each fake that logs has a log of its own, so the order of calls is known within one fake but
    // not between the model and the controller.
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Matches from the start of the line: "SaveItemData" counts "SaveItemData true false" and
    // "SaveItemData false false" alike. An empty prefix counts every line, and a prefix that also
    // begins a longer call name counts both.
    int Count(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // Needs the whole line, arguments and quotes included; use Count when the arguments do not
    // matter.
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    void Clear() { lines.clear(); }
};

// One sprite per name, made once, for icon callbacks.
inline engine::Ref<engine::Sprite> NamedSprite(const std::string& name) {
    // Static, so a name keeps its sprite across calls and a test can compare an image's sprite
    // with NamedSprite("icon_2_5") directly.
    static std::map<std::string, engine::Ref<engine::Sprite>> sprites;
    auto& s = sprites[name];
    // A new name starts as an empty reference from operator[], and any entry that tests empty is
    // filled here, so callers get a sprite on every path.
    if (!s) {
        s = engine::Sprite::Create({}, engine::Rect(0, 0, 64, 48));
        s->SetName(name);
    }
    return s;
}

// Sprite loads answered at once, or held until Flush() when `deferred`.
struct SpriteLoads {
    // Set this to test what a view does while its icons are still loading. Setting it back to
    // false does not release what is already held; that takes a Flush.
    bool deferred = false;
    std::vector<std::function<void()>> pending;
    void Answer(const game::SpriteCallback& cb, const std::string& name) {
        // An empty callback is dropped before the queue, so it does not count in `pending`.
        if (!cb) return;
        if (deferred)
            pending.push_back([cb, name] { cb(NamedSprite(name)); });
        else
            cb(NamedSprite(name));
    }
    // The queue is moved out before anything runs, since a callback may ask for another sprite and
    // append to `pending` during the loop. With two loads held and the first asking for a third,
    // this call runs two and leaves one for the next Flush.
    void Flush() {
        auto calls = std::move(pending);
        pending.clear();
        for (auto& c : calls) c();
    }
};
// A single instance for all the fakes: deferring here holds icons of records and of the model
// alike. It outlives a fixture, which is why Bind resets it.
inline SpriteLoads& Sprites() {
    static SpriteLoads loads;
    return loads;
}

// The common half of items and equipment: plain fields behind the record getters. The interface is
// a virtual base so that a class that joins this record with another interface built virtually on
// IBaseItemData has one such base, and the getters here serve both sides.
class FakeRecord : public virtual game::IBaseItemData {
public:
    game::BaseItemType kind = game::BaseItemType::eItem;
    // Independent of `kind`: changing one does not move the other, so a record that is not an item
    // must set both, as MakeEquip does.
    int table = game::ConfigTable::kItem;
    int row = 0;
    int count = 1;
    std::string name = "item";
    std::string description;
    bool random = false;

    game::BaseItemType GetBaseItemType() const override { return kind; }
    int GetDataTypeIndex() const override { return table; }
    int GetDataIndex() const override { return row; }
    int GetCount() const override { return count; }
    void SetCount(int c) override { count = c; }
    std::string GetName() const override { return name; }
    std::string GetDescription() const override { return description; }
    // The name carries table and row, so table 2, row 5 asks for "icon_2_5". Two records with the
    // same pair share one sprite.
    void GetIcon(game::SpriteCallback cb) override { Sprites().Answer(cb, fmt::format("icon_{}_{}", table, row)); }
    void GetSkillBack(game::SpriteCallback cb) override {
        Sprites().Answer(cb, fmt::format("skillbg_{}_{}", table, row));
    }
    bool IsRandomItem() const override { return random; }
};

// An item's type and its row are separate fields; MakeItem lines them up, while an item built by
// hand keeps row 0 whatever its type.
class FakeItem : public FakeRecord, public game::IItemData {
public:
    game::ItemType type = game::ItemType::eGold;
    game::BaseItemList bundle;  // what a random bundle resolves to

    game::ItemType GetItemType() const override { return type; }
    // Defined below. It depends on `random`: a bundle is ignored until that flag is set.
    game::BaseItemList GetRandomList() override;
};

// Equipment with its level held as a plain number.
class FakeEquip : public FakeRecord, public game::IBaseEquipmentData, public game::IEquipmentLevels {
public:
    int lv = 1;
    // Reported but not enforced: SetLv(120) with a maximum of 100 leaves the level at 120, so a
    // limit seen in a test comes from the code under test.
    int maxLv = 100;
    game::QualityType quality = game::QualityType::eWhite;
    game::GoodType good = game::GoodType::eWeapon;
    bool isNew = false;
    int forceState = 0;

    int GetLv() const override { return lv; }
    void SetLv(int l) override { lv = l; }
    int GetMaxLv() const override { return maxLv; }
    game::QualityType GetQualityType() const override { return quality; }
    game::GoodType GetGoodType() const override { return good; }
    bool IsNew() const override { return isNew; }
    void SetNew(bool v) override { isNew = v; }
    int GetForceState() const override { return forceState; }
};

// A negative row, the default, means the type's own number is the row. A type numbered 3 gives row
// 3 and the name "item3"; passing row 7 with it gives row 7 and "item7". Kind and table keep their
// item defaults.
inline std::shared_ptr<FakeItem> MakeItem(game::ItemType type, int count, int row = -1) {
    auto item = std::make_shared<FakeItem>();
    item->type = type;
    item->count = count;
    item->row = row < 0 ? static_cast<int>(type) : row;
    item->name = fmt::format("item{}", item->row);
    return item;
}
// Sets kind and table together, so the result reads as equipment through the plain record
// interface too. Table 2, row 5 is named "equip2_5"; the maximum level stays 100 whatever `lv` is
// passed.
inline std::shared_ptr<FakeEquip> MakeEquip(int table, int row, int lv = 1,
                                            game::QualityType quality = game::QualityType::eWhite,
                                            game::GoodType good = game::GoodType::eWeapon) {
    auto e = std::make_shared<FakeEquip>();
    e->kind = game::BaseItemType::eEquipment;
    e->table = table;
    e->row = row;
    e->lv = lv;
    e->quality = quality;
    e->good = good;
    e->name = fmt::format("equip{}_{}", table, row);
    return e;
}

// A plain item resolves to a list of one copy of itself, so a caller that changes the count of the
// result leaves the original alone. A random item gives the entries the test put in `bundle`,
// uncopied, and an empty list when it put none.
inline game::BaseItemList FakeItem::GetRandomList() {
    if (!random) {
        auto copy = std::make_shared<FakeItem>(*this);
        return {copy};
    }
    return bundle;
}

// The player model: records what it is asked and keeps what is granted.
class FakeGameRunningData : public NeutralGameRunningData {
public:
    CallLog calls;
    // Filled by both storage calls in the order of the grants. Equal items are not merged, so
    // granting the same one twice leaves two entries, and a null grant is kept as a null entry.
    game::BaseItemList storage;
    int curRankUpgradeExp = 100;
    // Exceptions to curRankUpgradeExp by rank. With {3: 250} and the default, rank 3 needs 250 and
    // rank 4 needs 100.
    std::map<int, int> rankUpgradeExp;
    int achieveStage = 0, achieveWave = 0, rankLevel = 0, rankExp = 0;
    int stamina = 0, maxStamina = 0, diamonds = 0, gold = 0;
    std::map<int, int> changeDict;
    std::map<game::EquipGoodPos, std::shared_ptr<game::IBaseEquipmentData>> equipped;
    std::optional<game::StageDataView> stage;
    std::shared_ptr<game::IAvatarData> avatar;
    std::optional<game::EpicLottoEvent> epicLotto;
    game::RowCell* lastOpenedEquipCell = nullptr;
    // Records CreateBaseItem makes: by table, a maker of (row, count); tables without one answer null.
    std::map<int, std::function<std::shared_ptr<game::IBaseItemData>(int row, int count)>> makers;
    // Rows each table has; a row outside throws as a data-table miss does.
    std::map<int, int> rowCounts;

    // Runs in three steps: log, row check, maker. The first two arguments choose the maker and its
    // row; consumeExpCount and sortIndex show up in the log alone.
    std::shared_ptr<game::IBaseItemData> CreateBaseItem(int type, int index, int count, bool consumeExpCount,
                                                        int sortIndex) override {
        // Logged before the check, so a request that ends in the exception is still on record.
        calls.Add(fmt::format("CreateBaseItem {} {} {} {} {}", type, index, count, consumeExpCount, sortIndex));
        // Tables without an entry in `rowCounts` are not checked. With 4 rows set for a table,
        // index 3 passes while 4 and -1 throw.
        if (auto rc = rowCounts.find(type); rc != rowCounts.end() && (index < 0 || index >= rc->second))
            throw std::out_of_range(fmt::format("GameData miss ({}, {}, 0)", type, index));
        auto m = makers.find(type);
        return m == makers.end() ? nullptr : m->second(index, count);
    }
    // This and the two icon getters below go through the shared loader, so they wait for Flush
    // when it is deferred. The sprite name ends in the enumerator's number.
    void GetBackIconByType(game::QualityType t, game::SpriteCallback cb) override {
        Sprites().Answer(cb, fmt::format("quality_{}", static_cast<int>(t)));
    }
    void GetTypeBackIconByType(game::QualityType t, game::SpriteCallback cb) override {
        Sprites().Answer(cb, fmt::format("typeback_{}", static_cast<int>(t)));
    }
    void GetTypeIconByType(game::GoodType t, game::SpriteCallback cb) override {
        Sprites().Answer(cb, fmt::format("typeicon_{}", static_cast<int>(t)));
    }
    int GetCurRankUpgradeExp() const override { return curRankUpgradeExp; }
    int GetRankUpgradeExp(int i) const override {
        auto it = rankUpgradeExp.find(i);
        return it == rankUpgradeExp.end() ? curRankUpgradeExp : it->second;
    }
    void AddBaseItemToStorage(const std::shared_ptr<game::IBaseItemData>& item, bool localSave,
                              const std::string& label) override {
        // A null item is written as "null" with count 0 in place of being dereferenced. The label
        // stands in quotes so that an empty one still shows.
        calls.Add(fmt::format("AddBaseItemToStorage {} {} {} '{}'", item ? item->GetName() : "null",
                              item ? item->GetCount() : 0, localSave, label));
        storage.push_back(item);
    }
    // Goes into the same `storage` list as items; its line has neither count nor label.
    void AddEquipmentToStorage(const std::shared_ptr<game::IBaseEquipmentData>& e, bool localSave) override {
        calls.Add(fmt::format("AddEquipmentToStorage {} {}", e ? e->GetName() : "null", localSave));
        storage.push_back(e);
    }
    // An empty slot answers null, which is the state of every position until the test fills
    // `equipped`.
    std::shared_ptr<game::IBaseEquipmentData> GetEquipmentByPos(game::EquipGoodPos pos) const override {
        auto it = equipped.find(pos);
        return it == equipped.end() ? nullptr : it->second;
    }
    std::optional<game::StageDataView> GetCurrentStageData() const override { return stage; }
    std::shared_ptr<game::IAvatarData> GetCurAvatarData() const override { return avatar; }
    // The false answer is fixed, so code that branches on a true result is not reached through
    // this fake.
    bool ShowTips(int index, bool canCheck, const std::string& comeFrom) override {
        calls.Add(fmt::format("ShowTips {} {} '{}'", index, canCheck, comeFrom));
        return false;
    }
    // Shares its first word with the overload above, so Count("ShowTips") adds up both. The text
    // is quoted here where the other has a bare number, so the prefix "ShowTips '" counts this one
    // alone.
    void ShowTips(const std::string& text, bool force) override {
        calls.Add(fmt::format("ShowTips '{}' {}", text, force));
    }
    int mAchieveStage() const override { return achieveStage; }
    int mAchieveWave() const override { return achieveWave; }
    int mRankLevel() const override { return rankLevel; }
    int mRankExp() const override { return rankExp; }
    int mStamina() const override { return stamina; }
    int mMaxStamina() const override { return maxStamina; }
    int DiamondCount() const override { return diamonds; }
    int mGold() const override { return gold; }
    std::map<int, int> mChangeDict() const override { return changeDict; }
    void SetLastOpenedEquipCell(game::RowCell* cell) override { lastOpenedEquipCell = cell; }
    std::optional<game::EpicLottoEvent> mEpicLotto() const override { return epicLotto; }
};

// The game controller: records what it is asked; settable values.
class FakeGameManager : public NeutralGameManager {
public:
    // Setters that have a field behind them change the field and add no line; check the field for
    // those and this log for the rest.
    CallLog calls;
    int pvpRankScore = 0;
    bool buyLevelFund = false;
    float notchAdaptY = 0;
    bool startEquipment = false;
    game::FbInformationView fb;
    std::string fbImageUrl;
    int teachNeedIndex = 0;
    // Any other value means the normal icon, so exactly one of the three icon getters is true for
    // a given value.
    int medal = 0;  // 2 gold, 1 silver
    std::string fbImageSavePath;
    // Does not advance by itself; a test moves time by writing here.
    std::uint64_t nowMs = 0;
    int honorRoad = 0;
    int gameModeType = 0;
    bool clickResponse = true;

    bool IsClickResponse() const override { return clickResponse; }
    void SetIsClickResponse(bool v) override { clickResponse = v; }

    int mPvpRankScore() const override { return pvpRankScore; }
    bool mBuyLevelFundTag() const override { return buyLevelFund; }
    float mNotchAdaptY() const override { return notchAdaptY; }
    bool mIsStartEquipment() const override { return startEquipment; }
    game::FbInformationView mFbInformation() const override { return fb; }
    void SetFbImageUrl(const std::string& url) override { fbImageUrl = url; }
    int TeachNeedIndex() const override { return teachNeedIndex; }
    void SetTeachNeedIndex(int v) override { teachNeedIndex = v; }
    bool IsShowGoldIcon() const override { return medal == 2; }
    bool IsShowSliverIcon() const override { return medal == 1; }
    bool IsShowNormalIcon() const override { return medal != 1 && medal != 2; }
    void ShowItemCollectEffect(game::ItemType type, int count, bool needTitle, bool isAddStorage,
                               const std::string& label) override {
        calls.Add(fmt::format("ShowItemCollectEffect {} {} {} {} '{}'", static_cast<int>(type), count, needTitle,
                              isAddStorage, label));
    }
    // Logged as "Sync" without brackets, unlike the model host's "Sync()".
    void Sync() override { calls.Add("Sync"); }
    void DoFirstTimeDotLogic(const std::string& name) override {
        calls.Add(fmt::format("DoFirstTimeDotLogic {}", name));
    }
    std::string GetFBImageSavePath() const override { return fbImageSavePath; }
    // Nothing is fetched and no file appears at the path; a test that needs the image in place has
    // to provide it.
    void DownLoadFbImage(const std::string& url, const std::string& path, std::size_t maxBytes) override {
        calls.Add(fmt::format("DownLoadFbImage {} {} {}", url, path, maxBytes));
    }
    // The same sprite for every path, returned directly, so deferring the shared loader does not
    // delay it.
    engine::Ref<engine::Sprite> GetDownLoadSprite(const std::string& path) override {
        calls.Add("GetDownLoadSprite " + path);
        return NamedSprite("download");
    }
    // The save calls write nothing. Each leaves its name and both flags, as in "SaveItemData true
    // false".
    void SaveItemData(bool d, bool r) override { calls.Add(fmt::format("SaveItemData {} {}", d, r)); }
    void SaveEquipmentData(bool d, bool r) override { calls.Add(fmt::format("SaveEquipmentData {} {}", d, r)); }
    void SaveTaskData(bool d, bool r) override { calls.Add(fmt::format("SaveTaskData {} {}", d, r)); }
    void SaveOtherInfo(bool d, bool r) override { calls.Add(fmt::format("SaveOtherInfo {} {}", d, r)); }
    void SaveLevelFundData(bool d, bool r) override { calls.Add(fmt::format("SaveLevelFundData {} {}", d, r)); }
    void UpLoadUserData(bool force) override { calls.Add(fmt::format("UpLoadUserData {}", force)); }
    // Seconds come from integer division, which drops the remainder: 1999 ms gives 1.
    std::uint64_t GetTimeStamp(bool ms) const override { return ms ? nowMs : nowMs / 1000; }
    void GoodsChangeByTypeDoDot(int type, const std::string& action, int count, bool add) override {
        calls.Add(fmt::format("GoodsChangeByTypeDoDot {} {} {} {}", type, action, count, add));
    }
    int mHonorRoadCompleteLevelNum() const override { return honorRoad; }
    void SetHonorRoadCompleteLevelNum(int v) override { honorRoad = v; }
    void SetCurrentWave(int w) override { calls.Add(fmt::format("SetCurrentWave {}", w)); }
    int mGameModeType() const override { return gameModeType; }
    // Logged only: mGameModeType keeps answering from `gameModeType`, which the test sets itself.
    void SetCurrentActivityModeType(int t, bool s) override {
        calls.Add(fmt::format("SetCurrentActivityModeType {} {}", t, s));
    }
    void SetGameState(int s) override { calls.Add(fmt::format("SetGameState {}", s)); }
    void LoadEditorDataInTestScene() override { calls.Add("LoadEditorDataInTestScene"); }
};

// An emoji that is ready from the start: the ready callback runs inside the call, not on a later
// frame.
class FakeEmoji : public game::IAXChatEmojiData {
public:
    std::string tag;
    std::string mTagStr() const override { return tag; }
    engine::Ref<engine::Sprite> mIcon() const override { return NamedSprite("emoji_" + tag); }
    void DoAsyncDataReady(std::function<void()> cb) override {
        if (cb) cb();
    }
};

// The chat manager and its emoji table: tags by index; posted links recorded.
class FakeChat : public NeutralChatManager, public NeutralChatRunningData {
public:
    // A tag's position is its emoji index, so reordering the list renumbers the emojis.
    std::vector<std::string> tags;
    std::vector<std::string> sent;

    // The JSON text is kept between square brackets, so a test compares against "[" + json + "]".
    void SendEuqipmentMassage(const std::string& json) override { sent.push_back("[" + json + "]"); }
    // An exact match on the whole tag. A tag listed twice gives its first position, and an unknown
    // one gives -1.
    int SearchTargetStrIsEmojiStr(const std::string& tag) const override {
        auto it = std::find(tags.begin(), tags.end(), tag);
        return it == tags.end() ? -1 : static_cast<int>(it - tags.begin());
    }
    std::shared_ptr<game::IAXChatEmojiData> GetEmojiDataByIndex(int index) const override {
        // The range check lets a failed search be passed straight in: -1 gives null.
        if (index < 0 || index >= static_cast<int>(tags.size())) return nullptr;
        // A new object on each call, so compare emojis by tag or icon and not by pointer.
        auto e = std::make_shared<FakeEmoji>();
        e->tag = tags[static_cast<size_t>(index)];
        return e;
    }
};

class FakeInGame : public NeutralInGame {
public:
    // False until a test says otherwise, so UI code starts out with no battle screen present.
    bool exist = false;
    bool IsExist() const override { return exist; }
};

// Every fake, bound by Bind() (after the engine reset of a fixture's SetUp) until the object goes.
struct FakeUiLinks {
    FakeGameRunningData model;
    FakeGameManager controller;
    FakeChat chat;
    FakeInGame inGame;

    void Bind() {
        // The loader is static and would carry a deferred flag or held callbacks over from an
        // earlier test, whose targets may be gone.
        Sprites() = SpriteLoads{};
        b1 = game::Link<game::IGameRunningData>::Bind(model);
        b2 = game::Link<game::IGameManager>::Bind(controller);
        // One chat object serves two links, so the tags and the sent list are shared between them.
        b3 = game::Link<game::IAXChatManager>::Bind(chat);
        b4 = game::Link<game::IAXChatRunningData>::Bind(chat);
        b5 = game::Link<game::IUI_InGame>::Bind(inGame);
    }

private:
    // The bindings are declared after the fakes on purpose of order: members are destroyed in
    // reverse, so the links are let go before the objects they point to. Keep new fakes above and
    // their bindings here.
    game::Link<game::IGameRunningData>::Binding b1;
    game::Link<game::IGameManager>::Binding b2;
    game::Link<game::IAXChatManager>::Binding b3;
    game::Link<game::IAXChatRunningData>::Binding b4;
    game::Link<game::IUI_InGame>::Binding b5;
};

}  // namespace testsupport
