/*
 * Checks who is called, and in what order, when listeners or their targets come and go before or
 * during a raise. Each listener logs its target's name in a shared list; the fixture clears that
 * list, invokes the actions and returns a copy. Every case raises at least twice, since the later
 * raise shows what the earlier one left in the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ActionList.h"

namespace platform {
namespace {

// A listener target that says who it is when called.
struct Target : Object {
    explicit Target(std::string n) : name(std::move(n)) {}
    std::string name;
};

class ActionListFixture : public ::testing::Test {
protected:
    void Listen(Target& target) {
        actions.AddListener(target, [this](Target& t) { calls.push_back(t.name); });
    }
    std::vector<std::string> Raise() {
        calls.clear();
        actions.Invoke();
        return calls;
    }

    ActionList actions;
    std::vector<std::string> calls;
    // Declared after the list, so the targets are destroyed first and the list outlives them.
    Target a{"a"}, b{"b"}, c{"c"};
};

using Actions = ActionListFixture;
using Names = std::vector<std::string>;

TEST_F(Actions, RunListenersInTheOrderTheyWereAdded) {
    Listen(b);
    Listen(a);
    Listen(c);
    Listen(a);
    EXPECT_EQ(Raise(), (Names{"b", "a", "c", "a"}));
    EXPECT_EQ(Raise(), (Names{"b", "a", "c", "a"}));
}

TEST_F(Actions, SkipListenersWhoseTargetIsDestroyedEvenByAnEarlierListener) {
    auto gone = std::make_unique<Target>("gone");
    auto doomed = std::make_unique<Target>("doomed");
    Listen(a);
    Listen(*gone);
    actions.AddListener(b, [&](Target& t) {
        calls.push_back(t.name);
        doomed.reset();
    });
    Listen(*doomed);
    Listen(c);
    // This target dies before the first raise; the other dies during it, in b's listener, just
    // ahead of its own turn.
    gone.reset();
    EXPECT_EQ(Raise(), (Names{"a", "b", "c"}));
    EXPECT_EQ(Raise(), (Names{"a", "b", "c"}));
}

TEST_F(Actions, MayLoseListenersWhileRaisedAndSkipTheRemovedOnes) {
    Listen(a);
    actions.AddListener(b, [&](Target& t) {
        calls.push_back(t.name);
        actions.RemoveListeners(c);
        actions.RemoveListeners(b);
    });
    Listen(c);
    Listen(a);
    EXPECT_EQ(Raise(), (Names{"a", "b", "a"}));
    EXPECT_EQ(Raise(), (Names{"a", "a"}));

    // The list is now a, a, b, c. Both a's have run when b empties it, so c is skipped.
    actions.AddListener(b, [&](Target&) { actions.RemoveAllListeners(); });
    Listen(c);
    EXPECT_EQ(Raise(), (Names{"a", "a"}));
    EXPECT_EQ(Raise(), Names{});
}

TEST_F(Actions, RunListenersAddedWhileRaisedFromTheNextTimeOn) {
    // Enough additions that the list has to grow while it is being walked.
    int added = 0;
    actions.AddListener(a, [&](Target& t) {
        calls.push_back(t.name);
        // The counter is 0 on the first raise and 1 on the second, which returns here and adds
        // nothing.
        if (added++ > 0) return;
        for (int i = 0; i < 100; ++i) Listen(c);
    });
    Listen(b);
    EXPECT_EQ(Raise(), (Names{"a", "b"}));
    Names expected{"a", "b"};
    expected.insert(expected.end(), 100, "c");
    EXPECT_EQ(Raise(), expected);
}

}  // namespace
}  // namespace platform
