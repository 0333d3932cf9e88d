/*
 * Loads the enemy AI library into one set of tables, from an asset record or a binary stream, and
 * answers lookups in it. Parameter kinds come in first, because an element's values carry no kind
 * of their own. A value goes into the int, string or array pool and the element keeps just its
 * position there, so pools, counters and elements have to change together. Both load paths end in
 * the same Store methods, which lets the lookups work alike after either. The creators live apart
 * from this data and survive a reload.
 */
#include "battle/ai/AIDataManager.h"

#include "battle/ai/AICondActoinCreator.h"
#include "bullets/clip/VelkBinaryReader.h"
#include "controller/links/IBattleFlowHooks.h"
#include "framework/data/AIDataStruct.h"
#include "framework/data/AIValueText.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/TypeRegistry.h"

namespace game {
namespace {

// Where an element sits, for the log lines of a malformed record.
struct Where {
    const std::string& ai;
    const std::string& group;
    std::size_t block;
    const char* list;
    std::size_t element;
};

std::string Describe(const Where& w) {
    return fmt::format("AI \"{}\" group \"{}\" block {} {} {}", w.ai, w.group, w.block, w.list, w.element);
}

template <class Type>
const Type* FindType(const std::map<std::int32_t, Type>& types, int id) {
    // The pointer leads into the map itself and holds only while that entry exists. Both loaders
    // finish the type maps before they look anything up.
    const auto it = types.find(id);
    return it == types.end() ? nullptr : &it->second;
}

template <class Type>
void FillTypes(std::map<std::int32_t, Type>& into, const std::vector<AIParameter>& entries) {
    for (const AIParameter& entry : entries) {
        Type type(entry.id);
        // The number is cast unchecked. A kind outside the enum stays in the list and is noticed
        // only when an element uses it and InitCondActionData answers false.
        for (const AIParam& p : entry.paramValues) type.typeList_.push_back(static_cast<AIElementType>(p.mType));
        // Assignment, not insertion: when two entries share an id, the later one replaces the
        // earlier, as in ReadRawTypes.
        into[entry.id] = std::move(type);
    }
}

}  // namespace

void AIDataManager::Clear() {
    indexInMapInt = indexInMapString = indexInMapArray = 0;
    vectorTypes_.clear();
    mapCondTypes_.clear();
    mapActionTypes_.clear();
    mapBaseDataInt32_.clear();
    mapBaseDataString_.clear();
    mapBaseDataArray_.clear();
}

void AIDataManager::StoreInt(AIBase& base, std::int32_t v) {
    // The key is the counter before its increment, which equals the pool's size before the push:
    // the third int stored sits at index 2 and gets key 2. The element receives the key, never the
    // value, and nothing in it tells which pool the key belongs to.
    mapBaseDataInt32_.push_back(v);
    base.vectorData.push_back(indexInMapInt++);
}

void AIDataManager::StoreString(AIBase& base, std::string s) {
    mapBaseDataString_.push_back(std::move(s));
    base.vectorData.push_back(indexInMapString++);
}

void AIDataManager::StoreArray(AIBase& base, std::vector<std::int32_t> v) {
    mapBaseDataArray_.push_back(std::move(v));
    base.vectorData.push_back(indexInMapArray++);
}

bool AIDataManager::InitCondActionData(std::string_view text, AIBase& base, int typeElement) {
    switch (static_cast<AIElementType>(typeElement)) {
        case AIElementType::eTypeInt:
        case AIElementType::eTypeAIType:
            StoreInt(base, AIValueText::Int(text));
            return true;
        case AIElementType::eTypeString:
        case AIElementType::eTypeAIGroup:
            StoreString(base, std::string(text));
            return true;
        case AIElementType::eTypeList:
            StoreInt(base, AIValueText::ListChoice(text));
            return true;
        case AIElementType::eTypeAniAction:
            StoreArray(base, AIValueText::Pair(text));
            return true;
        case AIElementType::eTypeArray:
            StoreArray(base, AIValueText::Array(text));
            return true;
    }
    return false;
}

void AIDataManager::InitWithAssetData(const AIDataStruct* dataAsset) {
    // This return comes before Clear, so a missing record leaves an already loaded library as it
    // was.
    if (!dataAsset) {
        engine::Log::Warning("AIDataManager Init Failed!");
        return;
    }
    Clear();
    FillTypes(mapCondTypes_, dataAsset->conditionList);
    FillTypes(mapActionTypes_, dataAsset->actionList);

    const auto fill = [this](AIBase& base, const AIActionValue& value, const AIBaseType* type, const Where& where) {
        if (!type) {
            engine::Log::Warningf("AIDataManager: {} has id {}, which has no type entry; it reads no parameters",
                                  Describe(where), value.id);
            return;
        }
        // The type decides how many parameters are stored, not the record. With 3 kinds and 2
        // values the third is converted from empty text; with 3 kinds and 5 values the last two
        // are never read.
        const std::size_t wanted = type->typeList_.size();
        if (value.valueList.size() < wanted) {
            engine::Log::Warningf("AIDataManager: {} (id {}) has {} values for {} parameters; the rest read 0 or \"\"",
                                  Describe(where), value.id, value.valueList.size(), wanted);
        }
        for (std::size_t m = 0; m < wanted; ++m) {
            const std::string_view text = m < value.valueList.size() ? value.valueList[m] : std::string_view();
            const AIElementType kind = type->typeList_[m];
            if (kind == AIElementType::eTypeList && m < value.valueList.size() &&
                text.find(',') == std::string_view::npos) {
                engine::Log::Warningf(
                    "AIDataManager: {} (id {}) parameter {} \"{}\" is a list value with one field; "
                    "it reads 0",
                    Describe(where), value.id, m, text);
            }
            if (!InitCondActionData(text, base, static_cast<int>(kind))) {
                engine::Log::Warningf("AIDataManager: {} (id {}) parameter {} has the unknown kind {}; not stored",
                                      Describe(where), value.id, m, static_cast<int>(kind));
            }
        }
    };

    for (const AIElement& element : dataAsset->allAIs) {
        AIType type(element.name);
        for (const game::AIState& recordState : element.allStates) {
            ailib::AIState state(recordState.name);
            for (std::size_t b = 0; b < recordState.blocks.size(); ++b) {
                const AIBlock& recordBlock = recordState.blocks[b];
                AICondActionBlock block;
                for (std::size_t i = 0; i < recordBlock.conditions.size(); ++i) {
                    const AIConditionValue& c = recordBlock.conditions[i];
                    // The record codes its connection differently from the library: 1 turns into 0
                    // and anything else into 1. The stream's byte is passed on unchanged.
                    AICond cond(c.connectType == 1 ? 0 : 1, c.id);
                    fill(cond, c, FindType(mapCondTypes_, c.id),
                         Where{element.name, recordState.name, b, "condition", i});
                    // The warning changes nothing: the condition is stored with its OR. AIMachine
                    // starts its fold at true, and true OR anything is true, so this first answer
                    // has no say in the result.
                    if (i == 0 && cond.connectionType_ == AIConnectionType::eOr) {
                        engine::Log::Warningf("AIDataManager: {} opens its block with OR, which the fold ignores",
                                              Describe(Where{element.name, recordState.name, b, "condition", i}));
                    }
                    block.vectorConds_.push_back(std::move(cond));
                }
                const auto actions = [&](const std::vector<AIActionValue>& from, std::vector<AIAction>& into,
                                         const char* list) {
                    for (std::size_t i = 0; i < from.size(); ++i) {
                        AIAction action(from[i].id);
                        fill(action, from[i], FindType(mapActionTypes_, from[i].id),
                             Where{element.name, recordState.name, b, list, i});
                        into.push_back(std::move(action));
                    }
                };
                actions(recordBlock.success, block.vectorConfirmActions_, "action");
                // The record's second list is the one run when the conditions do not hold, as in the stream.
                actions(recordBlock.fail, block.vectorNoConfirmActions_, "else action");
                state.vectorBlocks_.push_back(std::move(block));
            }
            type.vectorStates_.push_back(std::move(state));
        }
        vectorTypes_.push_back(std::move(type));
    }
}

// ---- the stream form ----

namespace {

int ReadCount(VelkBinaryReader& file, const char* what) {
    file.SetField(what);
    const int n = file.ReadJInt16();
    // The position has already moved past the 2-byte length, so 2 is taken off to point the error
    // at its first byte. Zero is a valid count and simply skips the caller's loop.
    if (n < 0) file.FailAt(fmt::format("negative length {}", n), file.Position() - 2);
    return n;
}

}  // namespace

// Reads one type table: a count, then for each type its id, its parameter count and that many
// kinds, all 16-bit. A type with two parameters thus takes 2 + 2 + 2 * 2 = 8 bytes.
void AIDataManager::ReadRawTypes(VelkBinaryReader& file, bool conditions) {
    const int count = ReadCount(file, conditions ? "condition type count" : "action type count");
    for (int i = 0; i < count; ++i) {
        file.SetField("type id");
        AIBaseType type(file.ReadJInt16());
        const int n = ReadCount(file, "parameter count");
        for (int k = 0; k < n; ++k) {
            file.SetField("parameter kind");
            type.typeList_.push_back(static_cast<AIElementType>(file.ReadJInt16()));
        }
        if (conditions)
            mapCondTypes_[type.id_] = AICondType(type);
        else
            mapActionTypes_[type.id_] = AIActionType(type);
    }
}

// Widths differ by kind: an int takes 4 bytes, a list choice or AI type 2, a pair 8, an array 4
// plus 4 per value. The 16-bit values widen into the same int pool that the text overload uses.
bool AIDataManager::InitCondActionData(VelkBinaryReader& file, AIBase& base, int typeElement) {
    switch (static_cast<AIElementType>(typeElement)) {
        case AIElementType::eTypeInt:
            file.SetField("int parameter");
            StoreInt(base, file.ReadJInt32());
            return true;
        case AIElementType::eTypeString:
        case AIElementType::eTypeAIGroup:
            file.SetField("text parameter");
            StoreString(base, file.ReadStringUTF());
            return true;
        case AIElementType::eTypeList:
        case AIElementType::eTypeAIType:
            file.SetField("short parameter");
            StoreInt(base, file.ReadJInt16());
            return true;
        case AIElementType::eTypeAniAction: {
            file.SetField("pair parameter");
            const std::int32_t a = file.ReadJInt32();
            const std::int32_t b = file.ReadJInt32();
            StoreArray(base, {a, b});
            return true;
        }
        case AIElementType::eTypeArray: {
            file.SetField("array length");
            const std::int32_t n = file.ReadJInt32();
            // The 64-bit cast in the bounds test below matters: 1073741824 values times 4 is
            // 4294967296, which in 32 bits would wrap to 0 and pass. A length of 0 is accepted and
            // stores an empty array.
            if (n < 0) file.FailAt(fmt::format("negative length {}", n), file.Position() - 4);
            // Checked against what is left before anything is reserved: a crafted count cannot allocate.
            if (static_cast<std::uint64_t>(n) * 4 > file.Remaining())
                file.Fail(fmt::format("array of {} values runs past the end", n));
            std::vector<std::int32_t> values(static_cast<std::size_t>(n));
            file.SetField("array value");
            for (auto& v : values) v = file.ReadJInt32();
            StoreArray(base, std::move(values));
            return true;
        }
    }
    return false;
}

void AIDataManager::ReadRawElement(VelkBinaryReader& file, AIBase& base, const AIBaseType* type) {
    // Has to be called straight after the id was read: the 2 steps back over that 16-bit id.
    // FailAt must not return here, as the loop below uses type without another check.
    if (!type) {
        // Nothing says how long its parameters are: the rest of the stream cannot be read.
        file.FailAt(fmt::format("id {} has no type entry", base.typeID_), file.Position() - 2);
    }
    for (AIElementType kind : type->typeList_) InitCondActionData(file, base, static_cast<int>(kind));
}

void AIDataManager::InitWithRawData(VelkBinaryReader& file) {
    if (file.GetDataSize() == 0) {
        engine::Log::Info("AIDataManager Init Failed!");
        return;
    }
    // Placed after the size test, so an empty stream keeps what was loaded before, while a damaged
    // one does not.
    Clear();
    // These three live outside the try so that the handler can report how far the walk got; the
    // block loop below counts directly in the outer variable.
    std::string ai = "-";
    std::string group = "-";
    int block = -1;
    try {
        ReadRawTypes(file, true);
        ReadRawTypes(file, false);
        const int ais = ReadCount(file, "AI count");
        for (int a = 0; a < ais; ++a) {
            file.SetField("AI name");
            AIType type(file.ReadStringUTF());
            ai = type.name_;
            group = "-";
            block = -1;
            const int states = ReadCount(file, "group count");
            for (int s = 0; s < states; ++s) {
                file.SetField("group name");
                ailib::AIState state(file.ReadStringUTF());
                group = state.name_;
                const int blocks = ReadCount(file, "block count");
                for (block = 0; block < blocks; ++block) {
                    AICondActionBlock b;
                    const int c = ReadCount(file, "condition count");
                    const int act = ReadCount(file, "action count");
                    const int e = ReadCount(file, "else action count");
                    for (int i = 0; i < c; ++i) {
                        file.SetField("connection type");
                        // Read in a statement of its own: inside the constructor call, C++ would
                        // not fix whether the byte or the id is read first.
                        const int connection = file.ReadByte();
                        file.SetField("condition id");
                        AICond cond(connection, file.ReadJInt16());
                        ReadRawElement(file, cond, FindType(mapCondTypes_, cond.typeID_));
                        b.vectorConds_.push_back(std::move(cond));
                    }
                    // The two action lists lie back to back in the stream. With act 2 and e 1,
                    // indexes 0 and 1 go to the confirm list and index 2 to the other.
                    for (int i = 0; i < act + e; ++i) {
                        file.SetField("action id");
                        AIAction action(file.ReadJInt16());
                        ReadRawElement(file, action, FindType(mapActionTypes_, action.typeID_));
                        (i < act ? b.vectorConfirmActions_ : b.vectorNoConfirmActions_).push_back(std::move(action));
                    }
                    state.vectorBlocks_.push_back(std::move(b));
                }
                type.vectorStates_.push_back(std::move(state));
            }
            vectorTypes_.push_back(std::move(type));
        }
    } catch (const BinaryReadError& e) {
        engine::Log::Warningf(
            "AIDataManager: the AI stream is damaged at byte {} (AI \"{}\" group \"{}\" block {}): "
            "{}; nothing loaded",
            e.offset(), ai, group, block, e.what());
        // AIs finished before the damage are dropped too, so no caller sees half a library.
        Clear();
    }
}

void AIDataManager::InitFromPackagedAsset(const engine::Object* asset) {
    AIDataManager* library = GetInstance();
    if (!library) return;
    if (const auto* record = dynamic_cast<const AIDataStruct*>(asset)) {
        library->InitWithAssetData(record);
    } else if (const auto* bytes = dynamic_cast<const engine::TextAsset*>(asset)) {
        VelkBinaryReader reader(bytes->bytes());
        library->InitWithRawData(reader);
    } else {
        library->InitWithAssetData(nullptr);
    }
    // Reached after each of the three branches, failed loads included. Only a missing library
    // instance skips it.
    AICondActoinCreator::RegisterAllAICond();
    AICondActoinCreator::RegisterAllAIAction();
}

// An id registered with an empty function also gives null, since calling that function would throw
// std::bad_function_call. AIMachine puts a plain unit in place of null.
std::unique_ptr<AICondUnit> AIDataManager::GetAICondUnitByRegister(int id, const AICond& cond) const {
    const auto it = mRegisterAICondCreatorSaver_.find(id);
    return it == mRegisterAICondCreatorSaver_.end() || !it->second ? nullptr : it->second(cond);
}

std::unique_ptr<AIActionUnit> AIDataManager::GetAIActionUnitByRegister(int id, const AIAction& action) const {
    const auto it = mRegisterAIActionCreatorSaver_.find(id);
    return it == mRegisterAIActionCreatorSaver_.end() || !it->second ? nullptr : it->second(action);
}

// Looks up in two steps: with vectorData {4, 7}, parameter 1 is entry 7 of the int pool. The kind
// is not checked, so the caller must know that parameter i is an int kind; a string's key would
// fetch an unrelated number.
std::int32_t AIDataManager::IntParam(const AIBase& e, std::size_t i) const {
    if (i >= e.vectorData.size()) return 0;
    const std::int32_t key = e.vectorData[i];
    return key >= 0 && static_cast<std::size_t>(key) < mapBaseDataInt32_.size() ? mapBaseDataInt32_[key] : 0;
}

const std::string& AIDataManager::StringParam(const AIBase& e, std::size_t i) const {
    // Static, because the method returns a reference that has to outlive the call. A reference
    // into the pool, by contrast, ends with the next Clear.
    static const std::string kEmpty;
    if (i >= e.vectorData.size()) return kEmpty;
    const std::int32_t key = e.vectorData[i];
    return key >= 0 && static_cast<std::size_t>(key) < mapBaseDataString_.size() ? mapBaseDataString_[key] : kEmpty;
}

// Of two AIs with the same name the first is found. The result fits AIMachine::InitByAIIndex,
// which does nothing for -1.
int AIDataManager::FindAI(std::string_view name) const {
    for (std::size_t i = 0; i < vectorTypes_.size(); ++i)
        if (vectorTypes_[i].name_ == name) return static_cast<int>(i);
    return -1;
}

namespace {

// The start-up's editor-data loading hands the packaged library to the battle hooks, which pass it here.
[[maybe_unused]] const bool kLoaderInstalled = [] {
    // Runs while static objects are initialised; the lambda looks up the library instance only
    // when it is called.
    IBattleFlowHooks::AILibraryLoader() = [](engine::Object* asset) { AIDataManager::InitFromPackagedAsset(asset); };
    return true;
}();

}  // namespace

}  // namespace game

ENGINE_REGISTER_TYPE(game::AIDataManager)
