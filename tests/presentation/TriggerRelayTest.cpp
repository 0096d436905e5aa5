// The trigger relay: by tag, by component, on the topmost ancestor.
#include "platform/physics/BoxCollider.h"
#include "presentation/SimpleTriggerHandler.h"
#include "tests/presentation/PresentationTestSupport.h"

namespace schoolday::testing {

namespace {
class Student : public platform::ComponentOf<Student> {
public:
    static constexpr std::string_view kTypeName = "Student";
};
}  // namespace

class TriggerRelay : public PresentationTest {
protected:
    TriggerRelay() {
        auto& zone = Object("Zone");
        zone.AddComponent<platform::BoxCollider>().isTrigger = true;
        relay = &zone.AddComponent<SimpleTriggerHandler>();
        relay->triggerEnterActions.AddListener(Counter(), [](Raised& r) { ++r.times; });
        auto& parent = Object("Group");
        parent.SetTag("Class");
        parent.GetTransform().SetPosition({10, 0, 0});
        visitor = &Object("Visitor", &parent);
        visitor->SetTag("Student");
        student = &visitor->AddComponent<Student>();
        visitor->AddComponent<platform::BoxCollider>();
    }
    // Brings the visitor into the zone and lets the physics step see it.
    void Enter() {
        visitor->GetTransform().SetPosition({0, 0, 0});
        Frames(2);
    }
    SimpleTriggerHandler* relay;
    platform::GameObject* visitor;
    Student* student;
};

TEST_F(TriggerRelay, RaisesItsListsForTheTestsThatMatch) {
    struct Case {
        const char* what;
        bool withTag;
        const char* tag;
        bool withComponent;
        bool isInRoot;
        int raised;
    };
    const Case cases[] = {
        {"matching tag", true, "Student", false, false, 1},
        {"other tag", true, "Teacher", false, false, 0},
        {"matching component", false, "", true, false, 1},
        {"both matching", true, "Student", true, false, 2},
        {"neither test enabled", false, "Student", false, false, 0},
        {"tag of the topmost ancestor", true, "Class", false, true, 1},
        {"own tag when the root is tested", true, "Student", false, true, 0},
    };
    for (const Case& c : cases) {
        visitor->GetTransform().SetPosition({10, 0, 0});
        Frames(2);
        Counter().times = 0;
        relay->withTag = c.withTag;
        relay->collisionTag = c.tag;
        relay->withComponent = c.withComponent;
        relay->collisionWith = platform::Ref<platform::Component>(student);
        relay->isInRoot = c.isInRoot;
        Enter();
        EXPECT_EQ(Counter().times, c.raised) << c.what;
    }
}

TEST_F(TriggerRelay, ReportsStayingAndLeaving) {
    auto& stays = Object("Stays").AddComponent<Raised>();
    auto& exits = Object("Exits").AddComponent<Raised>();
    relay->withTag = true;
    relay->collisionTag = "Student";
    relay->triggerStayActions.AddListener(stays, [](Raised& r) { ++r.times; });
    relay->triggerExitActions.AddListener(exits, [](Raised& r) { ++r.times; });
    Enter();
    Frames(3);
    EXPECT_GT(stays.times, 0);
    EXPECT_EQ(exits.times, 0);
    visitor->GetTransform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(exits.times, 1);
}

}  // namespace schoolday::testing
