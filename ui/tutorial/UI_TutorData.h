#pragma once

#include "platform/engine/DataAsset.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One tutorial: a named list of steps.
struct UI_TutorAtomData {
    std::string Name;
    std::string Description;
    std::vector<std::unique_ptr<UI_TutorAtomBaseData>> dataList_;

    int GetDataCount() const { return static_cast<int>(dataList_.size()); }
    UI_TutorAtomBaseData* GetDataByIndex(int index) const;
    UI_TutorAtomData Clone(const std::string& name, const std::string& des) const;

    static void Reflect(engine::TypeBuilder<UI_TutorAtomData>& t);
};

// The tutorial registry.
class UI_TutorData : public engine::DataAsset {
public:
    static constexpr const char* DataFilePath = "Resources/VELKData";
    static constexpr const char* DataFileName = "UI_TutorData.asset";

    std::vector<UI_TutorAtomData> dataList_;
    std::map<std::string, std::size_t> dataDic_;  // name -> index, rebuilt after loading

    // Loads and indexes the registry; null when it is missing.
    static engine::Ref<UI_TutorData> GetData();
    void Init();
    void ClearData() { dataDic_.clear(); }
    bool IsDataNameExist(const std::string& name) const { return dataDic_.count(name) > 0; }
    UI_TutorAtomData* GetTutorAtomData(const std::string& name);

    // Editor operations.
    bool AddTutorAtomData(const std::string& name, const std::string& des);
    // Renaming onto, or cloning to, a name another tutorial holds is refused: the index would lose one of them.
    bool RenameTutorAtomData(const std::string& srcName, const std::string& newName, const std::string& des);
    bool CloneAndAddTutorAtomDataByName(const std::string& srcName, const std::string& desName, const std::string& des);
    bool DeleteTutorData(const std::string& name);

    static void Reflect(engine::TypeBuilder<UI_TutorData>& t);
};

}  // namespace game
