#pragma once

#include "battle/ai/AITypes.h"
#include "battle/ai/AIUnits.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace game {

class AIDataStruct;
class VelkBinaryReader;

// The enemy AI library: the AIs with their groups and blocks, the parameter kinds of every condition and
// action id, the three value pools every parameter lives in, and the creators that make a machine's units.
// Filled once at start-up from the packaged record or its stream form; read-only afterwards.
class AIDataManager : public Singleton<AIDataManager> {
public:
    using CondCreator = std::function<std::unique_ptr<AICondUnit>(const AICond&)>;
    using ActionCreator = std::function<std::unique_ptr<AIActionUnit>(const AIAction&)>;

    static std::string FullTypeName() { return "AIDataManager"; }

    // An absent record logs "AIDataManager Init Failed!" and loads nothing. Malformed elements log one line
    // each (AI, group, block, element) and load with what they have: missing values read 0 or "".
    void InitWithAssetData(const AIDataStruct* dataAsset);
    // A stream that ends early or holds a negative count logs one line with the byte offset and leaves the
    // library empty.
    void InitWithRawData(VelkBinaryReader& file);
    // The packaged library as the start-up loads it (the record, or bytes in the stream form), then the
    // creators of every condition and action. Null or another kind of asset loads nothing.
    static void InitFromPackagedAsset(const engine::Object* asset);

    // Stores one value of the kind; answers false (and appends no key) for a kind the library does not know.
    bool InitCondActionData(std::string_view text, AIBase& base, int typeElement);
    bool InitCondActionData(VelkBinaryReader& file, AIBase& base, int typeElement);

    void RegisterAICondCreator(int id, CondCreator creator) { mRegisterAICondCreatorSaver_[id] = std::move(creator); }
    void RegisterAIActionCreator(int id, ActionCreator creator) {
        mRegisterAIActionCreatorSaver_[id] = std::move(creator);
    }
    // Null when the id has no creator.
    std::unique_ptr<AICondUnit> GetAICondUnitByRegister(int id, const AICond& cond) const;
    std::unique_ptr<AIActionUnit> GetAIActionUnitByRegister(int id, const AIAction& action) const;

    const std::vector<AIType>& GetVectorTypes() const { return vectorTypes_; }
    const std::map<std::int32_t, AICondType>& GetMapCondTypes() const { return mapCondTypes_; }
    const std::map<std::int32_t, AIActionType>& GetMapActionTypes() const { return mapActionTypes_; }
    // The pools' keys are 0, 1, 2 ... in load order, so each pool is held by key position.
    const std::vector<std::int32_t>& GetMapBaseDataInt32() const { return mapBaseDataInt32_; }
    const std::vector<std::string>& GetMapBaseDataString() const { return mapBaseDataString_; }
    const std::vector<std::vector<std::int32_t>>& GetMapBaseDataArray() const { return mapBaseDataArray_; }

    // Parameter i of an element from the int or the string pool; 0 or "" when the position or key is missing.
    std::int32_t IntParam(const AIBase& e, std::size_t i) const;
    const std::string& StringParam(const AIBase& e, std::size_t i) const;
    // The AI's position by name, -1 when the library has none of that name.
    int FindAI(std::string_view name) const;

    // Everything loaded goes; the creators stay.
    void Clear();

    std::int32_t indexInMapInt = 0;
    std::int32_t indexInMapString = 0;
    std::int32_t indexInMapArray = 0;

private:
    void StoreInt(AIBase& base, std::int32_t v);
    void StoreString(AIBase& base, std::string s);
    void StoreArray(AIBase& base, std::vector<std::int32_t> v);
    void ReadRawTypes(VelkBinaryReader& file, bool conditions);
    void ReadRawElement(VelkBinaryReader& file, AIBase& base, const AIBaseType* type);

    std::vector<AIType> vectorTypes_;
    std::map<std::int32_t, AICondType> mapCondTypes_;
    std::map<std::int32_t, AIActionType> mapActionTypes_;
    std::vector<std::int32_t> mapBaseDataInt32_;
    std::vector<std::string> mapBaseDataString_;
    std::vector<std::vector<std::int32_t>> mapBaseDataArray_;
    std::map<std::int32_t, CondCreator> mRegisterAICondCreatorSaver_;
    std::map<std::int32_t, ActionCreator> mRegisterAIActionCreatorSaver_;
};

}  // namespace game
