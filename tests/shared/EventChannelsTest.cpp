// The event channels: identity rules of the listener list.
#include <any>
#include <string>
#include <vector>

#include "SharedTestSupport.h"
#include "shared/BoxedValues.h"
#include "shared/GameEventBoolDataTypeSO.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/GameEventObjectDataType.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/GameEventStringDataTypeSO.h"

namespace {

// Records what a channel hands over, so that the tests can subscribe, raise and then compare
// calls, values and order. A listener is given either as a receiver with one of its methods or as
// a new token with a lambda. The first form can be written out again to unsubscribe, which is what
// the identity tests rely on. Empty objects are counted twice over, in `objects` and in `nulls`.
// The channels are locals, so no test sees the listeners of another.
struct Receiver {
    std::vector<int> ints;
    std::vector<std::string> texts;
    int objects = 0;
    int nulls = 0;
    void OnInt(int value) { ints.push_back(value); }
    void OnText(const std::string& text) { texts.push_back(text); }
    void OnObject(const std::any& value) {
        ++objects;
        if (!value.has_value()) ++nulls;
    }
};

class EventChannels : public SharedFixture {};

TEST_F(EventChannels, SubscribingTwiceRunsTwiceAndUnsubscribingOnceLeavesOne) {
    GameEventIntDataTypeSO channel;
    Receiver receiver;
    channel.Subscribe({&receiver, &Receiver::OnInt});
    channel.Subscribe({&receiver, &Receiver::OnInt});
    channel.Raise(4);
    EXPECT_EQ(receiver.ints, (std::vector<int>{4, 4}));
    // Removes one of the two equal entries: 4 arrived twice, 5 arrives once.
    channel.Unsubscribe({&receiver, &Receiver::OnInt});
    channel.Raise(5);
    EXPECT_EQ(receiver.ints, (std::vector<int>{4, 4, 5}));
}

TEST_F(EventChannels, UnsubscribeThenSubscribeNeverDoubles) {
    GameEventIntDataTypeSO channel;
    Receiver receiver;
    for (int i = 0; i < 3; ++i) {  // a component loaded three times
        // The first round unsubscribes from an empty list. Later rounds take out the entry of the
        // round before and add it again, so one listener remains.
        channel.Unsubscribe({&receiver, &Receiver::OnInt});
        channel.Subscribe({&receiver, &Receiver::OnInt});
    }
    channel.Raise(1);
    EXPECT_EQ(receiver.ints.size(), 1u);
}

TEST_F(EventChannels, ListenersRunInSubscriptionOrder) {
    GameEventBoolDataTypeSO channel;
    std::vector<int> order;
    channel.Subscribe({engine::NewListenerToken(), [&](bool) { order.push_back(1); }});
    channel.Subscribe({engine::NewListenerToken(), [&](bool) { order.push_back(2); }});
    channel.Raise(true);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// A view that subscribed before the holder it reads still sees it switched.
TEST_F(EventChannels, AfterRaiseListenersRunAfterEveryOrdinaryListenerWhateverTheOrder) {
    GameEventIntDataTypeSO channel;
    GameEventObjectDataType plain;
    std::vector<std::string> order;
    // The after-raise listener is deliberately added first, so plain subscription order would give
    // "view" before "holder".
    channel.SubscribeAfterRaise({engine::NewListenerToken(), [&](int) { order.push_back("view"); }});
    channel.Subscribe({engine::NewListenerToken(), [&](int) { order.push_back("holder"); }});
    plain.SubscribeAfterRaise(
        {engine::NewListenerToken(), [&](const std::any&) { order.push_back("late"); }});
    plain.Subscribe({engine::NewListenerToken(), [&](const std::any&) { order.push_back("early"); }});
    channel.Raise(1);
    plain.Raise(std::any());
    EXPECT_EQ(order, (std::vector<std::string>{"holder", "view", "early", "late"}));

    channel.Disable();
    plain.Disable();
    channel.Raise(2);
    plain.Raise(std::any());
    // The four entries come from the first raise of both channels; the second raises add nothing.
    EXPECT_EQ(order.size(), 4u) << "Disable drops the after-raise listeners too";
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

TEST_F(EventChannels, AListenerAddedDuringARaiseCountsFromTheNextRaise) {
    GameEventStringDataTypeSO channel;
    Receiver late;
    auto token = engine::NewListenerToken();
    channel.Subscribe({token, [&](const std::string&) { channel.Subscribe({&late, &Receiver::OnText}); }});
    channel.Raise("a");
    EXPECT_TRUE(late.texts.empty());
    // This raise runs the lambda again and subscribes `late` a second time. That new entry also
    // waits for the next raise, so "b" is heard once and not twice.
    channel.Raise("b");
    EXPECT_EQ(late.texts, (std::vector<std::string>{"b"}));
}

TEST_F(EventChannels, RaisingWithoutListenersAndUnsubscribingFromAnEmptyListDoNothing) {
    GameEventIntDataTypeSO channel;
    Receiver receiver;
    channel.Unsubscribe({&receiver, &Receiver::OnInt});
    channel.Raise(3);
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

TEST_F(EventChannels, DisableAndTheDestroyHookDropEveryListener) {
    GameEventIntDataTypeSO channel;
    Receiver receiver;
    channel.Subscribe({&receiver, &Receiver::OnInt});
    channel.Disable();
    channel.Raise(1);
    // A disabled channel still accepts new listeners. Without this one, OnDestroy would have
    // nothing to drop and the second raise would prove nothing.
    channel.Subscribe({&receiver, &Receiver::OnInt});
    channel.OnDestroy();
    channel.Raise(2);
    EXPECT_TRUE(receiver.ints.empty());
}

TEST_F(EventChannels, ObjectChannelCarriesBoxedValuesAndNull) {
    GameEventObjectDataTypeSO channel;
    Receiver receiver;
    BoxedValues seen;
    channel.Subscribe({&receiver, &Receiver::OnObject});
    channel.Subscribe({engine::NewListenerToken(), [&](const std::any& value) {
                           // The pointer form of any_cast gives null for another type or an empty
                           // value instead of throwing, so the two empty raises leave `seen` as it
                           // was.
                           if (auto* boxed = std::any_cast<BoxedValues>(&value)) seen = *boxed;
                       }});
    channel.Raise(BoxedValues{std::string("cell"), 7});
    // Both argument-free calls deliver an empty value, hence three objects of which two are null.
    channel.InvokeEvent();
    channel.OnRaiseEvent();
    EXPECT_EQ(receiver.objects, 3);
    EXPECT_EQ(receiver.nulls, 2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(seen[1]), 7);
}

TEST_F(EventChannels, PlainObjectChannelHasTheSameRules) {
    GameEventObjectDataType channel;
    Receiver receiver;
    channel.Subscribe({&receiver, &Receiver::OnObject});
    channel.Subscribe({&receiver, &Receiver::OnObject});
    channel.Unsubscribe({&receiver, &Receiver::OnObject});
    channel.Raise(std::any{});
    // Two subscriptions less one leave a single call; after Disable the total stays at 1.
    EXPECT_EQ(receiver.objects, 1);
    channel.Disable();
    channel.Raise(std::any{});
    EXPECT_EQ(receiver.objects, 1);
}

}  // namespace
