#pragma once

#include "framework/SingletonHideInHierarchy.h"
#include "ui/tutorial/UI_TutorAtomBaseData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

// Step factories by kind name, for tools that add steps; the game itself gets its steps from the registry asset.
class UI_TutorAtomBaseDataManager : public SingletonHideInHierarchy<UI_TutorAtomBaseDataManager> {
public:
    using CreateTutorAtomBaseDataDelegate = std::function<std::unique_ptr<UI_TutorAtomBaseData>()>;

    // Adds the kind, or replaces the factory of a kind already known.
    void RegistTutorAtomBaseData(const std::string& DataName, CreateTutorAtomBaseDataDelegate delegateFunc) {
        RegistCreateTutorAtomBaseDataDic_[DataName] = std::move(delegateFunc);
    }
    const std::map<std::string, CreateTutorAtomBaseDataDelegate>& GetRegistCreateTutorAtomBaseDataDic() const {
        return RegistCreateTutorAtomBaseDataDic_;
    }

private:
    std::map<std::string, CreateTutorAtomBaseDataDelegate> RegistCreateTutorAtomBaseDataDic_;
};

}  // namespace game
