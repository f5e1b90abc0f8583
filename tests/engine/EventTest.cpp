// The identity rules of listener lists, as a table of scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneHook.h"

namespace {

using engine::Event;

// Listeners with identity: each records its letter when called.
struct Recorder {
    std::string* log = nullptr;
    char letter = '?';
    void OnRaise(int) { *log += letter; }
};

struct Step {
    enum Kind { Subscribe, Unsubscribe, Raise } kind;
    char who = 0;  // 'a', 'b', 'c' for Subscribe/Unsubscribe
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* expected;  // letters in call order, "|" between raises
};

// The test framework makes this part of the test's name, so case names must be unique and use only
// letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

class EventIdentity : public ::testing::TestWithParam<Case> {};

TEST_P(EventIdentity, FollowsTheRules) {
    std::string log;
    // All three write to one log, so it shows the call order across listeners and not just how
    // often each one ran.
    Recorder a{&log, 'a'}, b{&log, 'b'}, c{&log, 'c'};
    // Builds a new Listener at each call. Unsubscribe can still find the earlier one, because a
    // listener is matched by its object and method.
    auto listener = [&](char who) {
        Recorder* r = who == 'a' ? &a : who == 'b' ? &b : &c;
        return Event<int>::Listener(r, &Recorder::OnRaise);
    };
    Event<int> event;
    bool first = true;
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
            case Step::Subscribe:
                event.Subscribe(listener(step.who));
                break;
            case Step::Unsubscribe:
                event.Unsubscribe(listener(step.who));
                break;
            case Step::Raise:
                // The bar goes before each raise but the first, even if nobody was called: a
                // subscribed, raise, b subscribed, raise gives "a|ab".
                if (!first) log += '|';
                first = false;
                event.Raise(1);
                break;
        }
    }
    EXPECT_EQ(log, GetParam().expected);
}

// S, U and R build the steps of the table below; a raise concerns no single listener, so R leaves
// who at 0.
const Step S(char w) {
    return {Step::Subscribe, w};
}
const Step U(char w) {
    return {Step::Unsubscribe, w};
}
const Step R() {
    return {Step::Raise, 0};
}

// An unsubscribe takes out one entry, the last that matches. From a, b, a it leaves a, b and the
// raise logs "ab"; taking out the first would log "ba".
INSTANTIATE_TEST_SUITE_P(
    Table, EventIdentity,
    ::testing::Values(
        Case{"raise_without_listeners", {R()}, ""},
        Case{"subscription_order", {S('a'), S('b'), S('c'), R()}, "abc"},
        Case{"duplicate_runs_twice", {S('a'), S('a'), R()}, "aa"},
        Case{"unsubscribe_once_leaves_one", {S('a'), S('a'), U('a'), R()}, "a"},
        Case{"unsubscribe_removes_last_occurrence", {S('a'), S('b'), S('a'), U('a'), R()}, "ab"},
        Case{"unsubscribe_unknown_is_noop", {S('a'), U('b'), R()}, "a"},
        Case{"unsubscribe_on_empty_is_noop", {U('a'), S('b'), R()}, "b"},
        Case{"unsubscribe_then_subscribe_never_doubles", {S('a'), U('a'), S('a'), U('a'), S('a'), R()}, "a"},
        Case{"raise_twice", {S('a'), R(), S('b'), R()}, "a|ab"}),
    CaseName);

TEST(Event, TokensGiveLambdasAnIdentity) {
    Event<> event;
    int calls = 0;
    const auto token = engine::NewListenerToken();
    const auto other = engine::NewListenerToken();
    EXPECT_NE(token, other);
    event.Subscribe({token, [&] { ++calls; }});
    event.Subscribe({other, [&] { calls += 10; }});
    event.Unsubscribe({token, [] {}});  // the token is the identity, not the body
    event.Raise();
    // Only the second lambda ran. 11 would mean that nothing was removed, and 1 that the wrong one
    // was.
    EXPECT_EQ(calls, 10);
}

TEST(Event, SameMethodOnAnotherObjectIsAnotherListener) {
    std::string log;
    Recorder a{&log, 'a'}, b{&log, 'b'};
    Event<int> event;
    event.Subscribe({&a, &Recorder::OnRaise});
    event.Subscribe({&b, &Recorder::OnRaise});
    // Both entries name the same method, so the object's address alone decides which one goes.
    event.Unsubscribe({&b, &Recorder::OnRaise});
    event.Raise(0);
    EXPECT_EQ(log, "a");
}

// A change during a raise counts from the next raise.
struct SelfEditing {
    // The tests fill these fields by position: after the letter come addPartner, removeSelf and
    // removePartner. Changing their order would silently change what those tests do.
    Event<int>* event = nullptr;
    std::string* log = nullptr;
    SelfEditing* partner = nullptr;
    char letter = '?';
    bool addPartner = false;
    bool removeSelf = false;
    bool removePartner = false;
    void OnRaise(int) {
        *log += letter;
        if (addPartner) {
            // Each flag is cleared as its change is made, so the change happens in one raise and
            // is not repeated in later ones.
            addPartner = false;
            event->Subscribe({partner, &SelfEditing::OnRaise});
        }
        if (removeSelf) {
            removeSelf = false;
            event->Unsubscribe({this, &SelfEditing::OnRaise});
        }
        if (removePartner) {
            removePartner = false;
            event->Unsubscribe({partner, &SelfEditing::OnRaise});
        }
    }
};

TEST(Event, ListenerAddedDuringRaiseRunsFromTheNextRaise) {
    Event<int> event;
    std::string log;
    // The partner is made first because a needs its address.
    SelfEditing b{&event, &log, nullptr, 'b'};
    SelfEditing a{&event, &log, &b, 'a', true};
    event.Subscribe({&a, &SelfEditing::OnRaise});
    event.Raise(0);
    EXPECT_EQ(log, "a");
    event.Raise(0);
    // The first raise logged "a" and added b too late to be called; the second logged "ab" after
    // it.
    EXPECT_EQ(log, "aab");
}

TEST(Event, ListenerRemovedDuringRaiseStillRunsInThatRaise) {
    Event<int> event;
    std::string log;
    SelfEditing b{&event, &log, nullptr, 'b'};
    SelfEditing a{&event, &log, &b, 'a', false, true, true};
    event.Subscribe({&a, &SelfEditing::OnRaise});
    event.Subscribe({&b, &SelfEditing::OnRaise});
    // The first listener removes itself and b before b has had its turn. The raise still reaches
    // b, since it goes by the listeners present when it began.
    event.Raise(0);
    EXPECT_EQ(log, "ab");  // both removed during the raise, both ran
    event.Raise(0);
    EXPECT_EQ(log, "ab");
    EXPECT_TRUE(event.Empty());
}

TEST(Event, ClearDropsEveryListener) {
    Event<int> event;
    std::string log;
    Recorder a{&log, 'a'};
    event.Subscribe({&a, &Recorder::OnRaise});
    event.Subscribe({&a, &Recorder::OnRaise});
    // The same listener subscribed twice counts as two entries, and Clear has to drop both.
    EXPECT_EQ(event.Count(), 2u);
    event.Clear();
    event.Raise(1);
    EXPECT_EQ(log, "");
}

TEST(SceneHook, RunsHandlersInOrderAndSkipsEmptyOnes) {
    engine::SceneHook<int> hook;
    std::vector<int> seen;
    hook.Invoke(5);  // no handler: nothing happens
    hook.Bind([&](int v) { seen.push_back(v); });
    hook.Bind(nullptr);
    hook.Bind([&](int v) { seen.push_back(v * 10); });
    hook.Invoke(2);
    // The 2 comes from the first handler and the 20 from the third. The 5 is missing because that
    // Invoke came before any Bind.
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
    // An empty handler is skipped by Invoke but still counts as bound.
    EXPECT_EQ(hook.Count(), 3u);
}

}  // namespace

namespace {

struct Reader {
    // Mutable, so that the const method can count its calls on a const object.
    mutable int reads = 0;
    void Read(int) const { ++reads; }
};

TEST(Event, ConstMemberFunctionsAreListenersToo) {
    engine::Event<int> event;
    const Reader reader;
    event.Subscribe({&reader, &Reader::Read});
    event.Subscribe({&reader, &Reader::Read});
    // Two subscriptions less one leave a single call, so the match has to work for a pointer to
    // const and a const method as well.
    event.Unsubscribe({&reader, &Reader::Read});
    event.Raise(1);
    EXPECT_EQ(reader.reads, 1);
}

}  // namespace
