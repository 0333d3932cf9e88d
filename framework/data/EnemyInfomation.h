/*
 * Reflects EnemyInfomation through its base IEnemyInfomation, adding no fields.
 */
#pragma once

#include "framework/data/IEnemyInfomation.h"

namespace game {

class EnemyInfomation : public IEnemyInfomation {
public:
    static void Reflect(engine::TypeBuilder<EnemyInfomation>& t) { t.Base<IEnemyInfomation>(); }
};

}  // namespace game
