// The trigger relay: by tag, by component, on the topmost ancestor.
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "presentation/SimpleTriggerHandler.h"
#include "tests/presentation/PresentationTestSupport.h"

namespace schoolday::testing {

namespace {
// An empty script type, so the component test has something to match that is not one of the
// runtime's own parts.
class Student : public platform::ComponentOf<Student> {
public:
    static constexpr std::string_view kTypeName = "Student";
};
}  // namespace

// The zone stays at the origin and the visitor waits outside under a parent at x = 10. Parent and
// visitor carry different tags, which lets a test tell which of the two objects the relay looked
// at.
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
        // This is a world position: the parent stays at x = 10, and the visitor alone moves to the
        // zone.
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
    // The tag and component tests are independent and each raises the list, so a visitor matching
    // both counts twice. With isInRoot the tag is read from the topmost ancestor, so "Class"
    // matches and the visitor's own "Student" no longer does.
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
        // Takes the visitor out and plays frames before the count is cleared and the settings
        // change, so that each case begins with a fresh entry.
        visitor->GetTransform().SetPosition({10, 0, 0});
        Frames(2);
        Counter().times = 0;
        relay->withTag = c.withTag;
        relay->collisionTag = c.tag;
        relay->withComponent = c.withComponent;
        // Set in every case, including those that expect no component match, so that withComponent
        // alone decides whether it is compared.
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
    // Only a lower bound, as the number of stay reports depends on how many physics steps fall
    // into these frames. Leaving, by contrast, must be reported exactly once.
    EXPECT_GT(stays.times, 0);
    EXPECT_EQ(exits.times, 0);
    visitor->GetTransform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(exits.times, 1);
}

// The component test looks past whatever the runtime itself put on the
// object before the script: the first script is the one compared.
TEST_F(TriggerRelay, LooksForTheFirstScriptPastEveryRuntimePart) {
    using Add = void (*)(platform::GameObject&);
    struct Case {
        const char* part;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        Add add;
    };
    const Case cases[] = {
        {"mesh renderer", [](platform::GameObject& o) { o.AddComponent<platform::MeshRenderer>(); }},
        {"sprite renderer", [](platform::GameObject& o) { o.AddComponent<platform::SpriteRenderer>(); }},
        {"particle effect", [](platform::GameObject& o) { o.AddComponent<platform::ParticleEffect>(); }},
        {"animator", [](platform::GameObject& o) { o.AddComponent<platform::Animator>(); }},
        {"rigid body", [](platform::GameObject& o) { o.AddComponent<platform::Rigidbody>(); }},
        {"camera", [](platform::GameObject& o) { o.AddComponent<platform::Camera>(); }},
        {"sound", [](platform::GameObject& o) { o.AddComponent<platform::AudioSource>(); }},
        {"canvas", [](platform::GameObject& o) { o.AddComponent<platform::Canvas>(); }},
        {"widget", [](platform::GameObject& o) { o.AddComponent<platform::Image>(); }},
        {"anchor", [](platform::GameObject& o) { o.AddComponent<platform::Anchor>(); }},
    };
    // The tag test stays off, so a count of 1 can come only from the component match.
    relay->withComponent = true;
    for (const Case& c : cases) {
        auto& other = Object(std::string("With ") + c.part);
        // Each part gets a new object that starts outside the zone, so moving it to the origin
        // later is a true entry.
        other.GetTransform().SetPosition({10, 0, 0});
        other.AddComponent<platform::BoxCollider>();
        // Added before Student on purpose: the relay has to skip this part as well as the box
        // collider to reach the first script.
        c.add(other);
        // The reference is to this object's own Student, so it has to be set again for each new
        // object.
        relay->collisionWith = platform::Ref<platform::Component>(&other.AddComponent<Student>());
        // A second script after the first is never the one compared.
        other.AddComponent<Raised>();
        Frames(2);
        // Cleared after the frames outside, so just this object's entry is counted.
        Counter().times = 0;
        other.GetTransform().SetPosition({0, 0, 0});
        Frames(2);
        EXPECT_EQ(Counter().times, 1) << c.part;
        // Retires the object, which would otherwise stay in the zone while the next part is tried.
        other.SetActive(false);
    }
}

}  // namespace schoolday::testing
