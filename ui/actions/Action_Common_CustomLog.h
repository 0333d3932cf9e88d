/*
 * Declares an action whose one own setting is the text to log; linking it into a sequence yields
 * an empty handle.
 */
#pragma once

#include "ui/actions/ActionKind.h"

#include <string>

namespace game {

class Action_Common_CustomLog : public ActionKind<Action_Common_CustomLog> {
public:
    std::string logInfo;
    static std::string GetActionTypeName() { return "自定义LOG行为"; }
    engine::TweenHandle GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
    static void Reflect(engine::TypeBuilder<Action_Common_CustomLog>& t);
};

}  // namespace game
