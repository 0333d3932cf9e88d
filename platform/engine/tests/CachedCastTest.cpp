#include "platform/engine/Behaviour.h"
#include "platform/engine/CachedCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Interfaces reached by cross-casts, one of them at a non-zero offset, one a virtual base.
class IHandler {
public:
    virtual ~IHandler() = default;
    int handlerMark = 7;
};
class IShared {
public:
    virtual ~IShared() = default;
    int sharedMark = 11;
};
class ILeft : public virtual IShared {};
class IRight : public virtual IShared {};

class Plain : public Behaviour {};
class Handler : public Behaviour, public IHandler {
public:
    double pad = 0;
};
class DerivedHandler : public Handler {};
class Diamond : public Behaviour, public ILeft, public IRight {};

class CachedCastTest : public testsupport::EngineTest {};

// Each question is asked twice, the second answer coming from the cache: both must be dynamic_cast's.
template <class T>
void ExpectSameAsDynamicCast(Component* c) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(CachedCast<T>(c), dynamic_cast<T*>(c)) << typeid(*c).name() << " as " << typeid(T).name();
        EXPECT_EQ(CachedCast<const T>(static_cast<const Component*>(c)), dynamic_cast<const T*>(c));
    }
}

TEST_F(CachedCastTest, AnswersWhatDynamicCastAnswersForEveryPairAndAfterCaching) {
    GameObject* g = GameObject::Create("G");
    Component* parts[] = {g->transform(), g->AddComponent<Plain>(), g->AddComponent<Handler>(),
                          g->AddComponent<DerivedHandler>(), g->AddComponent<Diamond>()};
    for (Component* c : parts) {
        ExpectSameAsDynamicCast<Behaviour>(c);
        ExpectSameAsDynamicCast<Plain>(c);
        ExpectSameAsDynamicCast<Handler>(c);
        ExpectSameAsDynamicCast<DerivedHandler>(c);
        ExpectSameAsDynamicCast<IHandler>(c);
        ExpectSameAsDynamicCast<IShared>(c);
        ExpectSameAsDynamicCast<ILeft>(c);
    }
    // The cross-cast lands on the interface's own fields, not the component's start.
    EXPECT_EQ(g->GetComponent<IHandler>()->handlerMark, 7);
    EXPECT_EQ(g->GetComponent<IShared>()->sharedMark, 11);
    EXPECT_EQ(g->GetComponents<IHandler>().size(), 2u);
    EXPECT_EQ(g->GetComponent<DerivedHandler>(), parts[3]);
    EXPECT_EQ(CachedCast<Handler>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace engine
