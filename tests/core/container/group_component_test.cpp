/*
 * Pins down how groups hand values to what is attached to them. Define and Undefine fill and clear
 * the fields of components in the group and in the groups below it, switch those components on or
 * off by their needs, and call their handlers; Send only passes an event or value on. Reader
 * writes each handler call into Calls, so that tests can compare the order. Beacon, Lantern and
 * Torchbearer put values into groups from inside a component. The last case checks the counting
 * map by itself.
 */
#include <gmock/gmock.h>

#include "core/container/component_proxy.h"
#include "core/container/data_injector.h"
#include "core/container/exceptions.h"
#include "core/container/multi_map.h"
#include "core/container/object_activation_controller.h"
#include "platform/base/async/waits.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct ILight : virtual Object {};
struct Lamp : Data {};
struct Torch final : Lamp, ILight {
    int Fuel = 5;

    // Reads Fuel after taking itself out of the group, so something else must keep the object
    // alive until the call returns.
    int BurnOut(GroupComponent& group) {
        group.Undefine(this);
        return Fuel;
    }
};
struct Rain final : SingletonData<Rain> {};

// A plain value without identity: Undefine is given a new Ticket and has to find the stored one by
// ==.
struct Ticket {
    int Seat = 0;
    bool operator==(const Ticket&) const = default;
};

struct INoise {};
// Being an INoise as well, one Knock reaches both OnKnock and OnNoise.
struct Knock : Event, INoise {
    int Times = 0;
};

struct RoomGroup : GroupComponent {};
struct CellarGroup final : RoomGroup {};

class Reader : public ObjectComponent {
public:
    std::vector<std::string> Calls;
    std::function<void(const Knock&)> AtKnock;

    Need<ILight> light;
    Not<Rain> rain;
    Optional<Ticket> ticket;

private:
    void Init() override { Calls.emplace_back("init"); }
    void OnLight(const ILight&) { Calls.emplace_back("light"); }
    // An undefine clears the field first, then calls this handler and only then disables the
    // component. The second text gives away a change in that order.
    void OnDark(const ILight&) { Calls.emplace_back(IsEnabled() && !light ? "dark" : "dark, out of order"); }
    // Registered with HandleIfDisabled, so a Knock gets here even without a light, while OnKnock
    // is passed over.
    void OnNoise(const INoise&) { Calls.emplace_back("noise"); }
    void OnKnock(const Knock& knock) {
        if (AtKnock) {
            // Runs before the entry is written, so the entries of a nested send come first. It may
            // also destroy this reader, whose members are still used afterwards.
            AtKnock(knock);
        }
        Calls.push_back(fmt::format("knock {}", knock.Times));
    }

    ORVANE_FIELDS(light, rain, ticket)
    ORVANE_HANDLERS(OnLight, (OnDark, OnUndefined), OnKnock, (OnNoise, HandleIfDisabled))
};

// Its own field of the same type comes first, and so decides.
struct NightReader final : Reader {
    Optional<ILight> maybeLight;
    ORVANE_FIELDS(maybeLight)
};

struct Collector final : ObjectComponent {
    // Takes any number of lights, but still needs at least one for the component to be enabled.
    Need<ILight, Pick::All> lights;
    Optional<Torch, Pick::Any> anyTorch;
    ORVANE_FIELDS(lights, anyTorch)
};

struct Beacon final : AutoDefineComponent {
    Not<Rain> rain;
    ORVANE_FIELDS(rain)
};

// Defines itself in the StaticGroup wherever it sits, whereas Beacon goes into the nearest group
// above it. Both withdraw while there is Rain.
struct Lantern final : AutoDefineComponentInGroup<StaticGroup>, ILight {
    Not<Rain> rain;
    ORVANE_FIELDS(rain)
};

// Lights its room and hands a lamp to everyone.
struct Torchbearer final : ObjectComponent {
    void Init() override {
        Define(Light);
        Define(Ticket{.Seat = 3});
        Define<StaticGroup>(Spare);
    }

    Ref<Torch> Light = MakeRef<Torch>();
    Ref<Lamp> Spare = MakeRef<Lamp>();
};

struct Groups : Testing::ContainerTest {};

// A destroyed component leaves its group; what it defined there stays until someone undefines it, as a successor
// that takes its place does.
TEST_F(Groups, WhatADestroyedComponentDefinedStays) {
    const auto room = Add<RoomGroup>();
    const auto reader = Spawn<Reader>(room);
    const auto torchbearer = Spawn<Torchbearer>(room);
    // Copied before the destruction, as the test needs this very torch to undefine it later.
    const Ref<Torch> light = torchbearer->Light;
    torchbearer->Owner().DestroyNow();
    EXPECT_TRUE(reader->IsEnabled());
    EXPECT_EQ(reader->ticket->Seat, 3);
    EXPECT_TRUE(group->Cast<Lamp>());

    room->Undefine(light);
    EXPECT_FALSE(reader->IsEnabled());
}

TEST_F(Groups, AComponentIsOnExactlyWhileItHasWhatItNeeds) {
    const auto reader = Add<Reader>();
    EXPECT_FALSE(reader->IsEnabled());
    group->Send(Knock{});
    // Without a light only the handler marked for disabled components runs. The exchange also
    // empties Calls for the next check.
    EXPECT_THAT(std::exchange(reader->Calls, {}), ElementsAre("noise"));

    const auto torch = DefineNew<Torch>();
    EXPECT_TRUE(reader->IsSwitchedOn());
    group->Undefine(torch);
    EXPECT_FALSE(reader->IsEnabled());
    group->Define(torch);
    // Init runs once, at the first switch-on, and not again when the torch returns.
    EXPECT_THAT(reader->Calls, ElementsAre("init", "light", "dark", "light"));

    group->Define(Rain::Instance());
    EXPECT_FALSE(reader->IsEnabled());
    group->Undefine(Rain::Instance());
    EXPECT_TRUE(reader->IsEnabled());
    // The torch was there before this reader, so the field is filled without a call to OnLight.
    EXPECT_THAT(Add<Reader>()->Calls, ElementsAre("init"));
}

TEST_F(Groups, TheFirstFieldOfATypeDecides) {
    const auto reader = Add<NightReader>();
    EXPECT_TRUE(reader->IsEnabled());
    DefineNew<Torch>();
    EXPECT_TRUE(reader->light && reader->maybeLight);
    // Nothing it needs is lacking, but a component outside any group stays disabled.
    EXPECT_FALSE(Spawn<NightReader>()->IsEnabled());
}

TEST_F(Groups, ValuesAreFiledByClassAndInterfaceButNotByBase) {
    // Held as a Ref<Lamp> to show that the object's real type picks the entries, not the type of
    // the reference.
    const Ref<Lamp> torch = MakeRef<Torch>();
    group->Define(torch);
    EXPECT_TRUE(group->Cast<Torch>() == torch);
    EXPECT_TRUE(group->Cast<ILight>() == torch);
    EXPECT_FALSE(group->Cast<Lamp>());

    const auto reader = Add<Reader>();
    group->Define(Ticket{7});
    // Equal values count as one: the second Define raises no conflict, and a single Undefine
    // clears the field.
    group->Define(Ticket{7});
    EXPECT_EQ(reader->ticket->Seat, 7);
    group->Undefine(Ticket{7});
    EXPECT_FALSE(reader->ticket);

    // An event is passed to the handlers but not stored, so the look-up below finds nothing.
    group->Define(Knock{.Times = 1});
    EXPECT_THAT(reader->Calls, ElementsAre("init", "knock 1", "noise"));
    EXPECT_FALSE(group->Cast<Knock>());
}

TEST_F(Groups, MisuseIsReported) {
    EXPECT_THAT([&] { group->Send(Ref<Torch>()); }, ThrowsMessage<MustNotBeNullException>("Can't define null value"));
    EXPECT_THAT([&] { group->Undefine(Knock{}); }, ThrowsMessage<MustNotBeNullException>("Can't undefine Event"));
    const auto reader = Add<Reader>();
    EXPECT_THROW(group->Attach(*reader), ParentGroupAlreadyDefinedException);
    EXPECT_THROW(Spawn<Reader>()->Send(Knock{}), ParentGroupNotDefinedException);
    EXPECT_THAT([&] { group->DetachGroup(*Spawn<RoomGroup>()); }, ThrowsMessage<Exception>(HasSubstr(" not a child ")));

    DefineNew<Torch>();
    // Reader's field takes a single light, so the second torch is refused with the name of that
    // field. It has been filed by then, which is why the entry holds two values.
    EXPECT_THAT([&] { DefineNew<Torch>(); },
                ThrowsMessage<MultiDefinitionNotAllowedException>(HasSubstr("Reader, Field:")));
    EXPECT_EQ(group->FindEntry(TypeId<ILight>())->Values().size(), 2U);

    struct Unknown final : InjectedObject {
    } unknown;
    EXPECT_THAT([&] { group->Attach(unknown); }, ThrowsMessage<Exception>(HasSubstr("Type not registred ")));
}

TEST_F(Groups, CollectionsFollowTheirEntry) {
    const auto collector = Add<Collector>();
    const auto first = DefineNew<Torch>();
    const auto second = DefineNew<Torch>();
    EXPECT_EQ(collector->lights.ToList().size(), 2U);
    // Each turn removes the current light from the collection being walked. anyTorch moves on to
    // the next one, so it equals light in both turns, and the component goes off once the last is
    // gone.
    for (const Ref<ILight>& light : collector->lights) {
        EXPECT_TRUE(collector->anyTorch.Lock() == light);
        group->Undefine(light);
    }
    EXPECT_FALSE(collector->IsEnabled());
}

TEST_F(Groups, ValuesFlowDownToTheGroupsThatNeedThem) {
    const auto room = Add<RoomGroup>();
    const auto cellar = Spawn<CellarGroup>(room);
    const auto reader = Spawn<Reader>(cellar);
    const auto torch = DefineNew<Torch>();
    EXPECT_TRUE(reader->light.Lock() == torch);
    EXPECT_EQ(reader->SearchGroupInParents(TypeId<RoomGroup>()), room.Get());
    // There is no GameGroup above the reader. The false lets Undefine pass over that, while Send
    // throws.
    reader->Undefine<GameGroup>(torch, false);
    EXPECT_THROW(reader->Send<GameGroup>(torch), ParentGroupNotDefinedException);

    // An emptied entry hides the values above from injection, but not from a look-up.
    const auto own = MakeRef<Torch>();
    room->Define(own);
    room->Undefine(own);
    EXPECT_FALSE(Spawn<Reader>(cellar)->light);
    EXPECT_TRUE(cellar->Cast<ILight>() == torch);

    room->DetachFromCurrentGroup();
    group->Define(torch);
    EXPECT_FALSE(reader->IsEnabled());
    // A group keeps track of the types its subtree asks for, and a room that leaves has to take
    // its share along.
    EXPECT_THAT(group->GetRequiredTypes(), IsEmpty());
}

TEST_F(Groups, AGroupAttachedLaterInjectsItsSubtree) {
    DefineNew<Torch>();
    const auto room = Spawn<RoomGroup>();
    const auto reader = Spawn<Reader>(room);
    EXPECT_FALSE(room->IsAttachedToGroup());
    room->AttachTo(*group);
    EXPECT_TRUE(reader->IsEnabled());

    // Attaching to another group moves the room, so the first group must forget its needs without
    // a separate detach.
    room->AttachTo(*Spawn<GameGroup>());
    room->Owner().DestroyNow();
    EXPECT_THAT(group->GetRequiredTypes(), IsEmpty());
}

TEST_F(Groups, SelfDefiningComponentsFollowTheirStatus) {
    const auto room = Add<RoomGroup>();
    const auto beacon = Spawn<Beacon>(room);
    const auto lantern = Spawn<Lantern>(room);
    const auto reader = Add<Reader>();
    EXPECT_TRUE(room->Cast<Beacon>() && !group->Cast<Beacon>() && reader->IsEnabled());

    // Rain in the room stops Beacon and Lantern, which sit there. The reader is outside and sees
    // no Rain; it goes off because Lantern was its only light.
    room->Define(Rain::Instance());
    EXPECT_FALSE(room->Cast<Beacon>() || reader->IsEnabled());
    room->Undefine(Rain::Instance());

    beacon->SetParent(group);
    EXPECT_TRUE(group->Cast<Beacon>());
    // Self-defined components leave the group when destroyed, unlike the values that a Torchbearer
    // defines by hand.
    room->Owner().DestroyNow();
    EXPECT_FALSE(lantern || reader->IsEnabled());
}

TEST_F(Groups, ReadyMadeControllersAct) {
    const auto controller = Add<ObjectActivationController<StaticGroup, Rain>>();
    EXPECT_FALSE(controller->Owner().IsActiveSelf());
    group->Define(Rain::Instance());
    EXPECT_TRUE(controller->Owner().IsActiveSelf());

    const auto proxy = MakeRef<ComponentProxy<StaticGroup>>();
    // The reader sits in the room, yet the proxy makes it known in the StaticGroup, for as long as
    // the reader exists.
    proxy->Target = Spawn<Reader>(Add<RoomGroup>());
    TypeOf<ComponentProxy<StaticGroup>>();
    SceneObject::Create("Proxy", group)->Attach(proxy);
    EXPECT_TRUE(group->Cast<Reader>());
    proxy->Target->DestroyComponentNow();
    EXPECT_FALSE(group->Cast<Reader>());
}

TEST_F(Groups, AHandlerMayDestroyItselfItsNeighboursAndItsGroup) {
    DefineNew<Torch>();
    const auto room = Add<RoomGroup>();
    const auto first = Spawn<Reader>(room);
    Spawn<Reader>(room)->AtKnock = [](const Knock&) { FAIL() << "it was destroyed"; };
    first->AtKnock = [&](const Knock&) {
        room->Owner().DestroyNow();
        // A frame passes inside the handler, so delayed clean-up gets its chance while the send is
        // still under way. The second reader must then be skipped, and the first must last until
        // OnKnock returns.
        StepFrame();
    };
    group->Send(Knock{});
    EXPECT_FALSE(first);
}

TEST_F(Groups, ANestedSendLeavesTheOuterEventAlone) {
    DefineNew<Torch>();
    const auto reader = Add<Reader>();
    reader->AtKnock = [&](const Knock& knock) {
        if (knock.Times == 1) {
            group->Send(Knock{.Times = 2});
        }
    };
    group->Send(Knock{.Times = 1});
    // The inner send runs to its end inside AtKnock, which gives knock 2 and its noise. The outer
    // call then goes on with its own event, whose Times is still 1.
    EXPECT_THAT(reader->Calls, ElementsAre("init", "knock 2", "noise", "knock 1", "noise"));
}

struct Cellist final : Object {
    Task<int> PlayAsync() {
        co_await NextFrame();
        co_return notes;
    }
    int notes = 3;
};

TEST_F(Groups, AValueOutlivesItsRemovalWhileItsCodeRuns) {
    const auto collector = Add<Collector>();
    // The returned reference is dropped, which leaves the torch to the group that BurnOut takes it
    // from.
    DefineNew<Torch>();
    EXPECT_EQ(collector->anyTorch->BurnOut(*group), 5);

    const Task<int> playing = DefineNew<Cellist>()->PlayAsync();
    // The coroutine is suspended here and reads notes a frame later, so it has to hold on to its
    // object without the group's help.
    group->Undefine(group->Cast<Cellist>());
    EXPECT_EQ(Await(playing), 3);
}

struct Fumbler final : InjectedObject {
    void Init() override { throw IOException("dropped"); }
};

struct Counter final : InjectedObject {
    // An int is no class type, so the field is refused at the attach, with its owner and name in
    // the message.
    Need<int> count;
    ORVANE_FIELDS(count)
};

TEST_F(Groups, BadDIObjectsAreNamed) {
    EXPECT_THAT([&] { group->Attach(MakeRef<Fumbler>()); },
                ThrowsMessage<Exception>(HasSubstr("Can't execute Init for ")));
    EXPECT_THAT([&] { group->Attach(MakeRef<Counter>()); },
                ThrowsMessage<Exception>("Field registration Counter:count need class type"));
}

TEST_F(Groups, ASecondStaticGroupEndsTheFirst) {
    const Testing::ExpectedLog warning(LogLevel::Warning, "StaticGroup CleanUp\n");
    // Taken now, because group no longer leads to the first StaticGroup once the second has
    // replaced it.
    const CancellationToken token = group->Cast<IDIDestroyTokenSource>()->Token();
    StaticGroup& second = StaticGroup::CreateInstance();
    StepFrame();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(group);
    EXPECT_EQ(StaticGroup::Instance().Get(), &second);
}

TEST(NumberedMultiMap, CountsAndReportsInconsistency) {
    NumberedMultiMap<int, int> map;
    // The third number is a count: 1 + 2 - 1 leaves 2. Removing the unknown 9 only logs, while
    // removing 5 of 2 logs and drops the entry.
    map.Add(1, 2, 1);
    map.Add(1, 2, 2);
    map.Remove(1, 2, 1);
    const Testing::ExpectedLog unknown(LogLevel::Error, "Try to delete 1 1 by 9");
    map.Remove(1, 9, 1);
    const Testing::ExpectedLog tooMany(LogLevel::Error, "Map consistency in danger: 1 | 2 | 5 > 2");
    map.Remove(1, 2, 5);
    EXPECT_TRUE(map.empty());
}

} // namespace
} // namespace Orvane
