/*
 * Builds groups from registered types, ready objects and activators, then reads the outcome from
 * the group. Install runs a whole build from a tree that the test fills, while Start hands one
 * activator to GroupBuilder and returns the task, so that the test can act before the build ends.
 * Harvest stays suspended until a test settles Ripe, which decides when and how it finishes.
 * Failures sits in the group and collects what the builder reports; BuilderWithoutAService leaves
 * it out, and the failures show up in the log instead.
 */
#include <gmock/gmock.h>

#include "core/container/assembly_type_collector.h"
#include "core/container/exception_service.h"
#include "core/container/exceptions.h"
#include "core/container/group_builder.h"
#include "core/container/scene_builders.h"
#include "platform/base/async/completion_source.h"
#include "platform/base/async/waits.h"
#include "support/container/container_test_fixture.h"
#include "support/expected_log.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Failures final : IExceptionService {
    void OnFatalException(std::exception_ptr exception) override { Messages.push_back(MessageOf(exception)); }
    std::vector<std::string> Messages;
};

struct IMill : virtual Object {};
struct Grain final : Data {};

// The grain and the store are looked up in the group, while the name, the group and the sails have
// to be passed at registration.
struct WindMill final : IMill {
    WindMill(const Ref<Grain>& grain, std::string name, Handle<GroupComponent> group, IStore&, int sails)
        : Input(grain), Name(std::move(name)), Group(std::move(group)), Sails(sails) {}

    Ref<Grain> Input;
    std::string Name;
    Handle<GroupComponent> Group;
    int Sails;
};

struct WaterMill final : IMill {
    explicit WaterMill(const Ref<Grain>&) {}
};

struct HandMill final : IMill {};

struct Bakery final : Service {
    // Relies on the fields being filled before Init runs. The saved count tells how many mills
    // were there at that moment, not how many there are now.
    void Init() override { MillCount = mills->size(); }

    Need<std::vector<Ref<IMill>>> mills;
    Optional<Grain> grain;
    std::size_t MillCount = 0;
    ORVANE_FIELDS(mills, grain)
};

struct Counter final : ObjectComponent {
    Need<Bakery> bakery;
    ORVANE_FIELDS(bakery)
};

// Reports half of its own progress until Ripe completes, and claims half of the total.
struct Harvest final : ISingleDependencyAsyncActivator<Grain>, IDependencyActivatorProgress {
    Task<Ref<Grain>> ActivateAsync(CancellationTokenSource) override {
        co_await Ripe.GetTask();
        co_return MakeRef<Grain>();
    }

    std::string Name() const override { return "harvest"; }
    float Progress() const override { return Ripe.IsCompleted() ? 1 : 0.5f; }
    float TotalProgressPart() const override { return 0.5f; }

    CompletionSource<> Ripe;
};

struct QuickMills final : IMultiDependencyActivator<IMill> {
    std::vector<Ref<IMill>> Activate() override { return {MakeRef<HandMill>()}; }
};

struct SlowMills final : IMultiDependencyAsyncActivator<IMill> {
    Task<std::vector<Ref<IMill>>> ActivateAsync(CancellationTokenSource) override {
        co_await NextFrame();
        co_return {MakeRef<HandMill>(), MakeRef<HandMill>()};
    }
};

struct Builder : Testing::ContainerTest {
    Task<> Start(const Ref<IDependencyActivator>& activator) {
        // The task is returned without being awaited. Builds started by the same test share one
        // cancellation source, so cancelling it reaches them all.
        return GroupBuilder::BuildAsync(*group, std::array{activator}, cancellation);
    }

    // Defined while the fixture is constructed, so the service is in the group before a test body
    // starts its build.
    Ref<Failures> failures = DefineNew<Failures>();
    CancellationTokenSource cancellation;
};

TEST_F(Builder, BuildsInTheOrderThatInputsAllow) {
    const auto harvest = MakeRef<Harvest>();
    // Arranged before Install, because the checks after it expect a finished build and nothing
    // else would complete Ripe. The grain comes a frame late, so whatever needs it has to wait.
    NextFrame().OnCompleted([harvest] { harvest->Ripe.SetResult(); });
    Install([&](DependencyTree& tree) {
        // Arguments are matched to the constructor by type, not by position: 4 goes to the sails,
        // the first string to the name, and the second string is left over.
        tree.Register<WindMill>(4, "old", tree.TargetGroup(), "ignored");
        tree.RegisterMultiple<IMill, WaterMill, HandMill>();
        tree.Register<Bakery>();
        tree.Register<Counter>();
        tree.Register(harvest);
    });
    const auto mill = group->Cast<WindMill>();
    EXPECT_TRUE(mill->Input == group->Cast<Grain>() && mill->Group == group);
    EXPECT_EQ(mill->Name, "old");
    EXPECT_EQ(mill->Sails, 4);
    // The array holds the two types given to RegisterMultiple. WindMill is an IMill as well, but
    // was registered on its own and is not counted. WaterMill comes first by its place in that
    // list, though it has to wait for the grain and HandMill does not.
    EXPECT_EQ(group->Cast<Bakery>()->MillCount, 2U);
    EXPECT_TRUE(group->Cast<Bakery>()->mills->front().As<WaterMill>());
    EXPECT_TRUE(group->Cast<Counter>()->IsSwitchedOn());
}

TEST_F(Builder, ArgumentsWinOverTheGroup) {
    DefineNew<Grain>();
    const auto own = MakeRef<Grain>();
    // The group holds another Grain, so comparing the pointers shows which one was taken. The
    // empty array meets the need for mills, as a needed array may have no elements.
    EXPECT_TRUE(Build<Bakery>(std::vector<Ref<IMill>>(), own)->grain.Lock() == own);
    EXPECT_THAT([&] { Build<WindMill>(); }, ThrowsMessage<Exception>(HasSubstr("Couldn't find int when creating ")));
}

TEST_F(Builder, AnArrayWaitsForAllItsActivators) {
    Install([](DependencyTree& tree) {
        tree.Register<QuickMills>();
        tree.Register<SlowMills>();
        tree.Register<Bakery>();
    });
    // One mill from QuickMills and two from SlowMills, which takes a frame longer. Bakery counts
    // in Init, so a sum of 3 proves that it was not built from the quick part alone.
    EXPECT_EQ(group->Cast<Bakery>()->MillCount, 3U);
}

struct OpenShop final : SceneDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        // Kept as a flag because the scene test looks at the shop after it has left its group.
        HadGrain = static_cast<bool>(grain);
        // The type is registered in the middle of a build, so the builder has to take in work that
        // arrives while it runs.
        tree.Register<WaterMill>();
        return {};
    }

    Need<Grain> grain;
    bool HadGrain = false;
    ORVANE_FIELDS(grain)
};

struct Sow final : SceneDependencyActivator {
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource) override {
        co_await NextFrame();
        tree.Register(MakeRef<Grain>());
    }
};

TEST_F(Builder, ReportsWhatIsLeft) {
    // Nothing supplies a Grain, so OpenShop never runs and the WaterMill line stems from
    // RegisterMultiple alone. WindMill lacks no int, since 4 was passed for it. The last line
    // follows from the second: without its WaterMill the array cannot be put together.
    const std::string report = "Could not activate OpenShop: missing Grain\n"
                               "Could not build WaterMill: missing Grain\n"
                               "Could not build WindMill: missing Grain, string, GroupComponent\n"
                               "Could not aggregate instances of " +
                               TypeId<IMill>().FullName();
    const auto install = [](DependencyTree& tree) {
        tree.Register<WindMill>(4);
        tree.RegisterMultiple<IMill, WaterMill>();
        tree.Register(Spawn<OpenShop>());
    };
    EXPECT_THAT([&] { Install(install); }, ThrowsMessage<DependencyTreeValidationException>(report));
    EXPECT_THAT(failures->Messages, ElementsAre(report));
}

struct BrokenMill final : IMill {
    BrokenMill() { throw IOException("no wheel"); }
};

TEST_F(Builder, AFailedConstructorEndsTheBuild) {
    const Testing::ExpectedLog logged(LogLevel::Error, "no wheel");
    // The exception reaches the caller with its own type, besides being logged and handed to the
    // service.
    EXPECT_THROW(Install([](DependencyTree& tree) { tree.Register<BrokenMill>(); }), IOException);
    EXPECT_THAT(failures->Messages, ElementsAre("no wheel"));
    // The group's own destroy token is cancelled, so work that listens to it stops along with the
    // build.
    EXPECT_TRUE(group->Cast<IDIDestroyTokenSource>()->Token().IsCancellationRequested());
}

// The service that takes an activator's failure writes it as it shows it: neither the builder nor the failed task it
// drops writes it again.
TEST_F(Builder, AFailedActivatorCancelsTheBuild) {
    const auto harvest = MakeRef<Harvest>();
    const Task<> build = Start(harvest);
    harvest->Ripe.SetException(IOException("hail"));
    // Awaiting does not throw: the failure travels through the service and the cancelled source,
    // not through the build's task.
    Await(build);
    EXPECT_THAT(failures->Messages, ElementsAre("Could not activate Harvest:\nhail"));
    EXPECT_TRUE(cancellation.IsCancellationRequested());
}

struct Drought final : IUpdateDependencyActivator {
    void Activate() override { throw IOException("drought"); }
};

using BuilderWithoutAService = Testing::ContainerTest;

// With no service to take them, the builder writes each failure once, whether the activator failed at once or later.
TEST_F(BuilderWithoutAService, WritesAnActivatorsFailureOnce) {
    const Testing::ExpectedLog hail(LogLevel::Error, "hail");
    const Testing::ExpectedLog drought(LogLevel::Error, "drought");
    const auto harvest = MakeRef<Harvest>();
    const CancellationTokenSource first;
    const Task<> build = GroupBuilder::BuildAsync(*group, std::array<Ref<IDependencyActivator>, 1>{harvest}, first);
    harvest->Ripe.SetException(IOException("hail"));
    Await(build);
    // A failed activator cancels the source its build was given, so the second build needs a fresh
    // one.
    const CancellationTokenSource second;
    Await(GroupBuilder::BuildAsync(*group, std::array<Ref<IDependencyActivator>, 1>{MakeRef<Drought>()}, second));
    // Leaves time for a second, late report to turn up before the counts are taken.
    StepFrames(2);
    EXPECT_EQ(hail.Count(), 1);
    EXPECT_EQ(drought.Count(), 1);
}

TEST_F(Builder, NothingIsReportedOrRegisteredAfterCancellation) {
    const auto failing = MakeRef<Harvest>();
    const auto succeeding = MakeRef<Harvest>();
    const Task<> build = Start(failing);
    Start(succeeding);
    // Has to come before either Ripe is settled. Both activators then finish after the
    // cancellation, one with an error and one with a Grain, and neither result may get out.
    cancellation.Cancel();
    failing->Ripe.SetException(IOException("hail"));
    succeeding->Ripe.SetResult();
    Await(build);
    EXPECT_TRUE(failures->Messages.empty());
    EXPECT_FALSE(group->Cast<Grain>());
}

TEST_F(Builder, ShowsProgressAndWarnsOnceOfAHangingActivator) {
    const Testing::ExpectedLog warning(LogLevel::Warning, "Harvest is hanging");
    const auto harvest = MakeRef<Harvest>();
    const Task<> build = Start(harvest);
    const auto state = group->Cast<GroupBuilderState>();
    // Harvest is half done and stands for half of the total: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(state->GetProgress().Value, 0.25f);
    EXPECT_EQ(state->GetProgress().PendingActivatorName, "harvest");
    // The steps add up to 29, 31 and 71. The warning falls due between the first two sums and is
    // not repeated by the third.
    StepFrame(29);
    EXPECT_EQ(warning.Count(), 0);
    StepFrame(2);
    StepFrame(40);
    EXPECT_EQ(warning.Count(), 1);
    harvest->Ripe.SetResult();
    Await(build);
    EXPECT_EQ(state->GetProgress().PendingActivatorName, "");
}

TEST_F(Builder, ASceneBuildsItsOwnGroupAndMayGoMeanwhile) {
    for (const bool leavesEarly : {false, true}) {
        const auto root = SceneObject::Create("Game");
        // Kept inactive until the builder, the group and the activators are all in place, so that
        // none of them starts with the others still lacking.
        root->SetActive(false);
        root->AddComponent<SceneGroupBuilder>();
        const auto game = root->AddComponent<GameGroup>();
        const auto shop = Spawn<OpenShop>(root);
        Spawn<Sow>(root);
        // Switched off while the root is inactive too, so this one has not been active at any time
        // when the build begins.
        Spawn<Sow>(root)->Owner().SetActive(false);
        root->SetActive(true);
        if (leavesEarly) {
            // Sow still has a frame to wait at this point, so the rest of the build runs out with
            // its scene already gone.
            root->DestroyNow();
        }
        StepFrames(5);
        // After an early exit shop and game refer to destroyed objects, so leavesEarly must be
        // tested first to keep them from being followed.
        EXPECT_TRUE(leavesEarly || (shop->HadGrain && game->Cast<WaterMill>() && !shop->IsAttachedToGroup()));
        // The scene has its own GameGroup: its grain must not appear in the outer group, nor may
        // its end cancel that one.
        EXPECT_FALSE(group->Cast<Grain>() || group->Cast<IDIDestroyTokenSource>()->Token().IsCancellationRequested());
    }
}

TEST_F(Builder, CollectedTypesAreBuiltFromTheirTypeAlone) {
    TypeRegistry::AddModule("orvane.mills", [](Module& module) { AddConstructible<WaterMill, HandMill>(module); });
    // The prefix matches no module name, and finding nothing is an error rather than an empty
    // list.
    EXPECT_THAT([] { AssemblyTypeCollector("other").CollectTypes<IMill>(); },
                ThrowsMessage<Exception>("Collect 0 types for IMill"));
    // WaterMill takes a Grain in its constructor, and no arguments can be given along with
    // collected types.
    DefineNew<Grain>();
    Install([](DependencyTree& tree) { tree.RegisterMultiple<IMill>(AssemblyTypeCollector().CollectTypes<IMill>()); });
    EXPECT_EQ(group->Cast<std::vector<Ref<IMill>>>()->size(), 2U);
}

} // namespace
} // namespace Orvane
