/*
 * Checks when the hooks of UI components run and what counts as a change of their input. Probe and
 * PurseRoot write a letter or a number for each hook, and a test compares what Take returns after
 * each step, which also empties the record. Probes are fed directly through UpdateComponent,
 * UpdateInternalState and InitState, while a root follows the store: an event marks it, and it is
 * updated when a frame is stepped. The last tests cover the pool of views in a container and the
 * lists that compare by revision.
 */
#include "platform/base/exception.h"
#include "support/expected_log.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/core/root_ui_component.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"
#include "ui/core/ui_update_controller.h"

namespace Orvane::UI {

namespace {

struct PurseState final : IMutableState {
    int Coins = 0;
};

struct CoinAdded : EventSource<PurseState> {
    void ApplyTo(PurseState& state) const { ++state.Coins; }
};

// No input here holds a snapshot of this state, so its event has to leave the roots alone.
struct WeatherState final : IMutableState {};

struct RainStarted : EventSource<WeatherState> {
    void ApplyTo(WeatherState&) const {}
};

// Nested in ProbeInput to show that a comparison goes into the fields of an optional value and
// passes over the callback in it.
struct Badge {
    float Size = 0;
    Action OnTap;
};

// The fields stand for the different ways of comparing: by value, by identity, by revision, or not
// at all. The steps in HooksRunForTheFirstUpdateAndForChanges go through them.
struct ProbeInput {
    int Count = 0;
    std::string Label;
    SharedList<int> Shared;
    EquatableList<int> Revised;
    std::optional<Badge> Badge;
    Snapshot<PurseState> Purse;
    Uncompared<int> Hint;
    Action OnClick;
};

struct ProbeView {
    int Page = 0;
};

// Writes C for OnCreate, S for each OnStateChanges and R for each OnRender.
class Probe final : public UIComponent<ProbeInput, ProbeView> {
public:
    using UIComponent::Inited;
    using UIComponent::ScheduleUpdate;
    using UIComponent::UpdateInternalState;

    std::string Take() { return std::exchange(calls, {}); }

    // Called after the S is written, so the record keeps it even if this throws or destroys the
    // object. Left unset, the call does nothing.
    Action WhenStateChanges;

private:
    void OnCreate() override { calls += 'C'; }
    void OnStateChanges() override {
        calls += 'S';
        WhenStateChanges();
    }
    void OnRender() override { calls += 'R'; }

    std::string calls;
};

class Row final : public ContainerUIComponent<None, None, Probe> {
public:
    using ContainerUIComponent::views;
};

struct PurseInput {
    Snapshot<PurseState> Purse;
    int Unrelated = 0;
};

// Writes the number of coins in place of an R, so a record such as "S10" tells both that it
// rendered once and which state it saw.
class PurseRoot final : public RootUIComponent<PurseInput> {
public:
    std::string Take() { return std::exchange(calls, {}); }

    Action WhenRendered;

private:
    void OnDefined() override { calls += 'D'; }
    void OnCreate() override { calls += 'C'; }
    void OnStateChanges() override {
        calls += 'S';
        // The division drops the rest, so the child's input stays 0 until there are 100 coins.
        UpdateComponent(tens, {.Count = currentState.Purse->Coins / 100});
    }
    void OnRender() override {
        calls += std::to_string(currentState.Purse->Coins);
        WhenRendered();
    }

    Handle<Probe> tens;
    std::string calls;

    // Binds the field to the element marked as="tens" in the markup of ShowRoot; the two names
    // have to agree.
    ORVANE_FIELDS(tens)
};

struct UIComponents : Testing::UITest {
    UIComponents() { Register<Probe, Row, PurseRoot>(); }

    Handle<PurseRoot> ShowRoot() { return ShowWidget<PurseRoot>(R"(<PurseRoot><Probe as="tens"/></PurseRoot>)"); }
};

TEST_F(UIComponents, HooksRunForTheFirstUpdateAndForChanges) {
    const auto probe = Spawn<Probe>();
    EXPECT_EQ(probe->Take(), "C");
    // A change of the internal state only renders: no S, and the component does not count as
    // inited.
    probe->UpdateInternalState()->Page = 1;
    EXPECT_EQ(probe->Take(), "R");
    EXPECT_FALSE(probe->Inited());
    // InitState writes to the input without running a hook. The update after it changes nothing
    // more and still gives "SR", because it is the first one.
    probe->InitState().Count = 3;
    EXPECT_EQ(probe->Take(), "");
    UpdateComponent(probe);
    EXPECT_EQ(probe->Take(), "SR");

    // The steps run on an object that is off, which does not hold back a direct update.
    probe->Owner().SetActive(false);
    const SharedList<int> list{1, 2};
    const auto purse = store->GetSnapshot<PurseState>();
    // Each step builds on the input left by the one before. Setting the same list again is no
    // change, but a new list with equal elements is; Revised keeps revision 1 through SetData, so
    // its new elements go unnoticed. The Badge's size is NaN, and it still has to count as equal
    // to itself, or the step that only sets OnTap would give "SR".
    const std::pair<std::function<void(ProbeInput&)>, std::string> steps[] = {
        {[](ProbeInput& state) { state.Count = 3; }, ""},
        {[](ProbeInput& state) { state.Label = "a"; }, "SR"},
        {[](ProbeInput& state) { state.OnClick = [] {}; }, ""},
        {[](ProbeInput& state) { state.Hint = 4; }, ""},
        {[&](ProbeInput& state) { state.Shared = list; }, "SR"},
        {[&](ProbeInput& state) { state.Shared = list; }, ""},
        {[](ProbeInput& state) { state.Shared = {1, 2}; }, "SR"},
        {[](ProbeInput& state) { state.Revised.Add(1); }, "SR"},
        {[](ProbeInput& state) { state.Revised.SetData({5, 6}, 1); }, ""},
        {[](ProbeInput& state) { state.Badge = Badge{.Size = std::nanf("")}; }, "SR"},
        {[](ProbeInput& state) { state.Badge->OnTap = [] {}; }, ""},
        {[&](ProbeInput& state) { state.Purse = purse; }, "SR"},
        {[](ProbeInput& state) { ++state.Purse.Revision; }, "SR"},
    };
    for (const auto& step : steps) {
        // The edit is a temporary that ends with this statement, and the hooks run then, before
        // Take is called.
        step.first(*UpdateComponent(probe));
        EXPECT_EQ(probe->Take(), step.second) << &step - steps;
    }
}

// Whatever feeds a component first, its creation comes before, and once: also for one whose object is still off.
TEST_F(UIComponents, AComponentIsCreatedOnceBeforeItIsFed) {
    const auto hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    const std::pair<std::function<void(Probe&)>, std::string> feeds[] = {
        {[](Probe& probe) { UpdateComponent(probe); }, "CSR"},
        {[](Probe& probe) { probe.UpdateInternalState()->Page = 2; }, "CR"},
        {[](Probe& probe) { probe.InitState().Count = 1; }, "C"},
    };
    for (const auto& [feed, calls] : feeds) {
        const auto probe = Spawn<Probe>(hidden);
        feed(*probe);
        EXPECT_EQ(probe->Take(), calls) << calls;
        // Turning the parent on is when creation would otherwise happen; the empty record shows
        // that it is not repeated.
        hidden->SetActive(true);
        EXPECT_EQ(probe->Take(), "") << calls;
        hidden->SetActive(false);
    }
}

TEST_F(UIComponents, TheNewestCallbackIsKeptAndOneLeftOutStays) {
    const auto probe = Spawn<Probe>();
    int called = 0;
    UpdateComponent(probe, {.OnClick = [&] { called = 1; }});
    // Callbacks are not compared, so this update runs no hook and yet has to store the new one.
    UpdateComponent(probe, {.OnClick = [&] { called = 2; }});
    // The input given here has an empty OnClick, which does not overwrite the stored one. The
    // record "CSRSR" is the creation, the first update and this change of Count.
    UpdateComponent(probe, {.Count = 1});
    probe->InitState().OnClick();
    EXPECT_EQ(called, 2);
    EXPECT_EQ(probe->Take(), "CSRSR");
}

TEST(UIState, ItsOwnEqualsHolds) {
    struct Record {
        int Id = 0;
        std::vector<int> Extra;
        bool Equals(const Record& other) const { return Id == other.Id; }
    };
    // The Extra lists differ, so a comparison field by field would give false.
    EXPECT_TRUE(StatesEqual(Record{1, {2}}, Record{1, {3}}));
    EXPECT_FALSE(StatesEqual(Record{1, {}}, Record{2, {}}));
}

TEST_F(UIComponents, FailuresAndNestedEditsLoseNoChange) {
    const auto probe = Spawn<Probe>();
    const Testing::ExpectedLog expected(LogLevel::Error, "broken");
    // The exception is logged and goes no further than the hook: the render still follows and the
    // component counts as inited.
    probe->WhenStateChanges = [] { throw InvalidOperationException("broken"); };
    UpdateComponent(probe);
    EXPECT_EQ(probe->Take(), "CSR");
    EXPECT_TRUE(probe->Inited());

    // The edit ends while the FormatException is on its way out, and it still applies Count = 1.
    // The hook throws again at that point, so its exception must be caught inside or the program
    // would terminate.
    const auto writeAndThrow = [&] {
        const auto edit = UpdateComponent(probe);
        edit->Count = 1;
        throw FormatException("while writing");
    };
    EXPECT_THROW(writeAndThrow(), FormatException);
    EXPECT_EQ(probe->Take(), "SR");

    // The hook edits the component that is being updated. Count gives the first S, the Label set
    // in it the second; there the Label is already the same, so the nesting ends and both levels
    // render: "SSRR".
    probe->WhenStateChanges = [&] { UpdateComponent(probe)->Label = "from the hook"; };
    {
        const auto outer = UpdateComponent(probe);
        outer->Count = 2;
        UpdateComponent(probe);
    }
    EXPECT_EQ(probe->Take(), "SSRR");

    // Once the hook has destroyed the object, no render follows. The Ref keeps the component alive
    // so that its record can be read.
    probe->WhenStateChanges = [&] { probe->Owner().DestroyNow(); };
    const Ref<Probe> kept = probe.Lock();
    UpdateComponent(probe)->Count = 3;
    EXPECT_EQ(kept->Take(), "S");
}

TEST_F(UIComponents, DelayedUpdates) {
    const auto probe = Spawn<Probe>();
    probe->ScheduleUpdate(0.1f);
    // The later call replaces the earlier one: nothing has happened at 0.3 seconds, and one S
    // comes by 0.6.
    probe->ScheduleUpdate(0.5f);
    StepSeconds(0.3);
    EXPECT_EQ(probe->Take(), "C");
    StepSeconds(0.3);
    EXPECT_EQ(probe->Take(), "S");

    probe->ScheduleUpdate(0.1f);
    // Disabling drops a waiting update, and enabling does not bring it back.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    StepSeconds(0.3);
    EXPECT_EQ(probe->Take(), "");

    probe->SetEnabled(false);
    // An update scheduled while disabled waits, and its time counts from the enabling: 0.4 seconds
    // are too few for 0.5, and 0.6 are enough.
    probe->ScheduleUpdate(0.5f);
    StepSeconds(1);
    probe->SetEnabled(true);
    StepSeconds(0.4);
    EXPECT_EQ(probe->Take(), "");
    StepSeconds(0.2);
    EXPECT_EQ(probe->Take(), "S");
}

TEST_F(UIComponents, TenEventsRenderARootOnceAndAnUnchangedChildNotAtAll) {
    const auto root = ShowRoot();
    // A root is updated before its OnCreate runs, hence the C at the end.
    EXPECT_EQ(root->Take(), "DS0C");
    EXPECT_EQ(Get<Probe>("tens").Take(), "CSR") << "the root fed its child before the child was created";

    for (int event = 0; event < 10; ++event) {
        store->Dispatch(CoinAdded());
    }
    // Dispatching only marks the root; the ten events are taken together in the next frame.
    EXPECT_EQ(root->Take(), "");
    StepFrames(3);
    EXPECT_EQ(root->Take(), "S10");
    EXPECT_EQ(Get<Probe>("tens").Take(), "");

    store->Dispatch(RainStarted());
    StepFrame();
    EXPECT_EQ(root->Take(), "");

    // Turning its object off does not stop a root's updates. The coin dispatched from its own hook
    // makes 12, yet no second update follows in the three frames.
    root->Owner().SetActive(false);
    root->WhenRendered = [&] { store->Dispatch(CoinAdded()); };
    store->Dispatch(CoinAdded());
    StepFrames(3);
    EXPECT_EQ(root->Take(), "S11");
}

// Roots are updated in the order they became live: one that an earlier root's hooks tell of a change is updated in the
// same frame, one that a later root's hooks tell, in the next; what a root's own hooks dispatch is absorbed.
TEST_F(UIComponents, ARootToldDuringTheUpdatesTakesItsTurnInOrder) {
    const auto first = ShowRoot();
    const auto second = ShowRoot();
    first->Take();
    second->Take();
    // Each call makes a hook that dispatches a single time. One that dispatched at every render
    // would add coins in later frames too and spoil the counts.
    const auto dispatchOnce = [&] {
        return [&, once = true]() mutable {
            if (std::exchange(once, false)) {
                store->Dispatch(CoinAdded());
            }
        };
    };
    first->WhenRendered = dispatchOnce();
    store->Dispatch(CoinAdded());
    StepFrame();
    // The first root renders 1 and its hook makes it 2, which the second one sees in the same
    // frame.
    EXPECT_EQ(first->Take(), "S1");
    EXPECT_EQ(second->Take(), "S2");

    first->WhenRendered = [] {};
    second->WhenRendered = dispatchOnce();
    store->Dispatch(CoinAdded());
    StepFrame();
    // Here the second root adds the fourth coin after the first has had its turn, so the first
    // renders 4 only in the next frame.
    EXPECT_EQ(first->Take(), "S3");
    EXPECT_EQ(second->Take(), "S3");
    StepFrame();
    EXPECT_EQ(first->Take(), "S4");
    EXPECT_EQ(second->Take(), "");
    StepFrames(2);
    EXPECT_EQ(first->Take() + second->Take(), "");
}

TEST_F(UIComponents, ARootWaitsWhilePausedOrWithoutItsController) {
    const auto root = ShowRoot();
    root->Take();
    // Pausing and unpausing with no event in between must not cause an update by itself.
    root->Pause();
    root->Unpause();
    StepFrame();
    root->Pause();
    store->Dispatch(CoinAdded());
    StepFrame();
    EXPECT_EQ(root->Take(), "");
    root->Unpause();
    StepFrames(2);
    EXPECT_EQ(root->Take(), "S1");

    group->Cast<UIUpdateController>()->Owner().DestroyNow();
    EXPECT_FALSE(root->IsEnabled());
    store->Dispatch(CoinAdded());
    // The new controller updates the waiting root at once, without a frame. It is defined again
    // but not created again, so there is a D and no C.
    Add<UIUpdateController>();
    EXPECT_EQ(root->Take(), "DS2");

    const Ref<PurseRoot> kept = root.Lock();
    root->Owner().DestroyNow();
    store->Dispatch(CoinAdded());
    StepFrame();
    EXPECT_EQ(kept->Take(), "");
}

TEST_F(UIComponents, AContainerAdoptsPlacedViewsAndKeepsItsPool) {
    const auto row = ShowWidget<Row>(R"(<Row><Probe as="template"/><Image/><Probe name="Second"/></Row>)");
    // The two placed probes become the first two views in their order, the Image is passed over,
    // and three more are made.
    row->GetOrCreateItemViews(5);
    EXPECT_EQ(&row->views[1], &Get<Probe>("Second"));
    row->GetOrCreateItemViews(2, true);
    row->GetOrCreateItemViews(2, false);
    // With false the views begin at Second, which stood at index 1 before.
    EXPECT_EQ(&row->views[0], &Get<Probe>("Second"));
    EXPECT_EQ(row->GetComponentsInChildren<Probe>().size(), 2);
    EXPECT_THROW(row->views[2], ArgumentOutOfRangeException);

    row->GetOrCreateItemViews(0);
    EXPECT_EQ(row->views.Count(), 0);
    row->GetOrCreateItemViews(5);
    EXPECT_EQ(row->GetComponentsInChildren<Probe>().size(), 5);
    // The six are the Image and five probes: asking for none and then for five again took the
    // views from the pool.
    EXPECT_EQ(row->Owner().ChildCount(), 6);
}

TEST(EquatableLists, CopiesShareElementsButNotTheRevision) {
    EquatableList<int> list;
    // Neither clearing an empty list nor SetData without a revision changes the revision, so the
    // list still equals a new one although it has two elements.
    list.Clear();
    list.SetData({1, 2});
    EXPECT_EQ(list, EquatableList<int>());

    const EquatableList<int> copy = list;
    EXPECT_FALSE(list.Remove(7));
    EXPECT_EQ(list, copy);
    list.Add(3);
    EXPECT_NE(list, copy);
    // The copy sees the added element because the storage is shared, and differs only by its
    // revision.
    EXPECT_THAT(copy.Elements(), testing::ElementsAre(1, 2, 3));

    EquatableListUtils::SetData(list, 42);
    const EquatableList<int> single = list;
    EquatableListUtils::SetData(list, 42);
    EXPECT_EQ(list, single);
    EquatableListUtils::SetData(list, 43);
    // The copy shares its elements with the list, so only a new revision can make them differ;
    // setting 42 a second time gave none.
    EXPECT_NE(list, single);
}

} // namespace

} // namespace Orvane::UI
