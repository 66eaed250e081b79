/*
 * Drives scene objects through activation, frames, destruction, searches, transform changes, scene
 * loads and quitting, and checks what their components saw. Probe components append their hooks to
 * one shared string in the order they run; Trace takes that text and empties it, so an expectation
 * covers what happened since the last call. Ticker counts routine steps and fixed steps, while
 * Anchored and Widget supply a transform that works out its own position and the component that
 * demands it. Frames pass when a test steps them or awaits a task, which keeps the expected order
 * exact.
 */
#include <functional>
#include <random>

#include "platform/base/async/main_thread_dispatcher.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/base/types/type_of.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "support/expected_log.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane {
namespace {

// Shared by the probes of a test; the fixture's constructor clears it so that no text carries over
// from the test before.
std::string trace;

// An interface that is not itself a component, so that the searches can be asked for something
// other than a component type.
struct IMarked : virtual Object {};

// Notes each hook as "name.hook", and does what the test wants in one of them.
struct Probe : Component, IMarked {
    // Writes the entry before it reacts, so a hook whose reaction throws or destroys the object is
    // still on record. It needs the owner for its name, so it works only while the component is on
    // an object, OnDestroyed included.
    void Note(std::string_view hook) {
        trace += fmt::format("{}{}.{}", trace.empty() ? "" : " ", Owner().Name(), hook);
        if (hook == Trigger) {
            // The reaction is moved out before it is called: it then lives in a temporary for the
            // whole call, whatever it does to this probe, and it runs once. A second match of
            // Trigger would find Reaction empty, so a test that passes the same hook again must
            // change Trigger.
            std::exchange(Reaction, nullptr)();
        }
    }

    // The hook is the bare word that Note receives, such as "frame", without the object's name.
    // There is room for one reaction; a later call replaces it.
    void When(std::string hook, Action reaction) {
        Trigger = std::move(hook);
        Reaction = std::move(reaction);
    }

    void OnInstantiated() override { Note("new"); }
    void OnEnabled() override { Note("on"); }
    void OnDisabled() override { Note("off"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroyed() override { Note("gone"); }
    void OnFocusChanged(bool) override { Note("focus"); }
    void OnPauseChanged(bool) override { Note("pause"); }
    void OnQuitting() override { Note("quit"); }

    std::string Trigger;
    Action Reaction;
};

struct Ticker : Component {
    // Runs up to the first co_await within the call itself, so Ticks is already 1 when the caller
    // gets the Routine; each resumption adds one more.
    Routine Tick() {
        while (true) {
            if (++Ticks == DisableAt) {
                // Disabling from inside the routine cancels it, but the body still runs on to the
                // next co_await and simply is not resumed from there.
                SetEnabled(false);
            }
            co_await Delay(0);
        }
    }

    // Returns a Task where Tick returns a Routine, and that is the difference under test: this one
    // finishes even if the component is destroyed while it waits.
    Task<int> Outlive() {
        co_await NextFrame();
        co_return ++Ticks;
    }

    void OnFixedStep() override { ++Steps; }

    int Ticks = 0;
    int Steps = 0;
    // Ticks counts up from 0, so -1 is not reached and Tick goes on until something else stops it.
    int DisableAt = -1;
};

// Sits at its parent's offset plus its own, as a rectangle follows its anchors.
struct Anchored : Transform {
    // Marks the local position as worked out by Recalculate instead of being set from outside.
    Anchored() { derivesLocalPosition = true; }
    // Gives children created below the same kind of transform, which lets the cast in Recalculate
    // find an Anchored parent.
    Type TransformOfChildren() const override { return TypeOf<Anchored>(); }
    void Recalculate() override {
        const auto* parent = dynamic_cast<Anchored*>(ParentTransform());
        // Writes x alone and leaves y and z as they were. A parent of another kind counts like no
        // parent and gives 0; a parent of width 8 gives 4.
        position.x = parent ? parent->Width / 2 : 0;
    }
    void SetWidth(float value) {
        Width = value;
        // The width feeds the positions of the children, so without this they would keep the
        // values derived from the old one.
        Invalidate();
    }
    float Width = 0;
};

// Adding this to an object with a plain transform replaces that transform by an Anchored, so a
// Transform reference taken earlier no longer denotes the object's transform.
struct Widget : Component {
    Type RequiredTransform() const override { return TypeOf<Anchored>(); }
};

class SceneObjects : public Testing::SceneTest {
protected:
    SceneObjects() { trace.clear(); }

    static Handle<Probe> Add(std::string name, const SceneParent& parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }

    static std::string Trace() { return std::exchange(trace, {}); }
};

TEST_F(SceneObjects, HooksRunInTheirOrderAndOnlyOnceActive) {
    const auto root = SceneObject::Create("root");
    root->SetActive(false);
    const auto first = Add("a", root);
    Add("b", first)->SetEnabled(false);
    EXPECT_EQ(Trace(), "");

    root->SetActive(true);
    // b is disabled but its object is active, so it is instantiated without being enabled, and the
    // frames that follow pass it by.
    EXPECT_EQ(Trace(), "a.new a.on b.new");
    StepFrames(2);
    EXPECT_EQ(Trace(), "a.first a.frame a.late a.frame a.late");

    root->SetActive(false);
    StepFrame();
    root->SetActive(true);
    StepFrame();
    // The frame stepped while root was inactive leaves no entry, and a second activation repeats
    // neither new nor first.
    EXPECT_EQ(Trace(), "a.off a.on a.frame a.late");

    root->Destroy();
    // Destroy waits for the end of the frame: the handle is still good here and a runs one more
    // frame. b goes without an off because it was never on.
    EXPECT_TRUE(first);
    StepFrame();
    EXPECT_EQ(Trace(), "a.frame a.late a.off a.gone b.gone");
    EXPECT_FALSE(root || first);
}

TEST_F(SceneObjects, AnyHookMayDestroyTheTreeItIsIn) {
    for (const std::string hook : {"new", "on", "first", "frame", "late", "off", "gone"}) {
        SCOPED_TRACE(hook);
        const auto root = SceneObject::Create("root");
        root->SetActive(false);
        const auto probe = Add("a", root);
        const auto sibling = Add("b", root);
        probe->When(hook, [root, raw = probe.Get()] {
            root->DestroyNow();
            // Written through the raw pointer after the tree is destroyed, so the component's
            // memory must last until the hook running in it returns. It also changes Trigger, so
            // no later hook can match and call the emptied Reaction.
            raw->Trigger = "still in memory";
        });

        root->SetActive(true);
        StepFrame();
        // Activation and one frame do not reach "off" and "gone", so for those two the probe is
        // still there and this call sets them off. For the other five the reaction has already
        // destroyed the tree.
        if (probe) {
            probe->Owner().DestroyNow();
        }
        EXPECT_FALSE(root || probe || sibling);
        const std::string seen = Trace();
        EXPECT_NE(seen.find("a.gone"), std::string::npos);
        // The first and the last occurrence are the same one, so OnDestroyed ran once although
        // destruction was asked for from inside a hook.
        EXPECT_EQ(seen.find("a.gone"), seen.rfind("a.gone"));
    }
}

TEST_F(SceneObjects, AFailingHookDoesNotStopTheFrame) {
    Add("a")->When("frame", [] { throw Exception("bad frame"); });
    const auto second = Add("b");
    second->When("frame", [second] { second->DestroyComponentNow(); });
    // Discards the new and on entries from the set-up, so that the expectation below holds one
    // frame only.
    Trace();

    const Testing::ExpectedLog expected(LogLevel::Error, "bad frame");
    StepFrame();
    // The exception costs a nothing but the rest of that hook: b still gets its frame and a its
    // late. b removes itself during frame, so its off and gone come at once and it has no late.
    EXPECT_EQ(Trace(), "a.first b.first a.frame b.frame b.off b.gone a.late");
}

TEST_F(SceneObjects, SearchesFindInterfacesAndPassOverTheInactive) {
    const auto top = Add("top");
    const auto hidden = Add("hidden", top);
    const auto leaf = SceneObject::Create("leaf", hidden);
    const auto shown = Add("shown", top);
    hidden->Owner().SetActive(false);

    // The search starts with the object itself and goes parent first, then children in sibling
    // order; passing true takes in the inactive ones.
    EXPECT_EQ(top->GetComponentsInChildren<IMarked>(), (std::vector<Handle<IMarked>>{top, shown}));
    EXPECT_EQ(top->GetComponentsInChildren<Probe>(true), (std::vector{top, hidden, shown}));
    // The searches that make no list find the same, in the same order, below an object and in every scene.
    std::vector<const IMarked*> visited;
    VisitComponentsInChildren<IMarked>(top->Owner(), [&](const IMarked& found) { visited.push_back(&found); });
    EXPECT_EQ(visited, (std::vector<const IMarked*>{top.Get(), shown.Get()}));
    std::vector<const Component*> everywhere;
    std::vector<const Component*> listed;
    Scenes::VisitComponents<Probe>([&](const Probe& found) { everywhere.push_back(&found); }, true);
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Probe>(), true)) {
        listed.push_back(found.Get());
    }
    EXPECT_EQ(everywhere, listed);
    EXPECT_EQ(everywhere.size(), 3);
    visited.clear();
    VisitComponentsInChildren<IMarked>(top->Owner(), [&](const IMarked& found) { visited.push_back(&found); }, true);
    EXPECT_EQ(visited, (std::vector<const IMarked*>{top.Get(), hidden.Get(), shown.Get()}));
    // leaf has no Probe of its own and its parent is inactive, so the plain search climbs on to
    // top.
    EXPECT_EQ(leaf->GetComponentInParents<Probe>(), top);
    EXPECT_EQ(leaf->GetComponentInParents<Probe>(true), hidden);
    EXPECT_EQ(top->Owner().FindChild("hidden/leaf"), leaf);
    // Siblings of one name: the path goes on through whichever leads on.
    const auto second = SceneObject::Create("hidden", top);
    const auto below = SceneObject::Create("below", second);
    EXPECT_EQ(top->Owner().FindChild("hidden/below"), below);
    // With two children called hidden, the bare name gives the first of them.
    EXPECT_EQ(top->Owner().FindChild("hidden").Get(), &hidden->Owner());
    EXPECT_FALSE(top->Owner().FindChild("hidden/leaf/below"));
    // leaf has no Probe, so the handle is empty, and it is the use of it that throws, not the
    // search.
    EXPECT_THROW(leaf->GetComponent<Probe>()->Note(""), NullReferenceException);
    // leaf lies below top, so this would close the chain of parents into a loop.
    EXPECT_THROW(top->Owner().SetParent(leaf), InvalidOperationException);

    shown->Owner().MoveToFirstSibling();
    EXPECT_EQ(hidden->Owner().SiblingIndex(), 1);
}

TEST_F(SceneObjects, WorldValuesFollowTheParentAndCanSurviveAMove) {
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    Transform& child = SceneObject::Create("child", parent)->GetTransform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 1));

    parent.SetPositionAndRotation({10, 0, 0}, RotationAround(Axis::Up, 90));
    parent.SetLocalScale(Vector3(2));
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10 along x,
    // which gives (12, 0, 0).
    EXPECT_TRUE(NearlyEqual(child.Position(), Vector3(12, 0, 0)));
    EXPECT_TRUE(NearlyEqual(child.PointToLocal(child.PointToWorld({1, 2, 3})), Vector3(1, 2, 3)));

    // The second argument keeps the world values, so the local ones must take over the position,
    // rotation and scale that came from the parent.
    child.Owner().SetParent(nullptr, true);
    EXPECT_TRUE(NearlyEqual(child.LocalPosition(), Vector3(12, 0, 0)));
    EXPECT_TRUE(NearlyEqual(child.Forward(), Axis::Right));
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

// Only the transform that changed is marked; what lies below finds out when it is read, however it was reached.
TEST_F(SceneObjects, AChangeAboveReachesEveryTransformBelowWhenItIsRead) {
    Transform& root = SceneObject::Create("root")->GetTransform();
    Transform& middle = SceneObject::Create("middle", root)->GetTransform();
    Transform& leaf = SceneObject::Create("leaf", middle)->GetTransform();
    Transform& sibling = SceneObject::Create("sibling", middle)->GetTransform();
    leaf.SetLocalPosition({0, 0, 1});
    sibling.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(leaf.Position(), Vector3(0, 0, 1));
    const std::uint32_t leafRevision = leaf.Revision();

    root.SetLocalPosition({5, 0, 0});
    EXPECT_EQ(sibling.Position(), Vector3(5, 1, 0)); // read first, it brings the middle up to date for the leaf too
    EXPECT_EQ(leaf.Position(), Vector3(5, 0, 1));
    EXPECT_NE(leaf.Revision(), leafRevision);
    const std::uint32_t movedRevision = leaf.Revision();
    EXPECT_EQ(leaf.Revision(), movedRevision); // nothing changed since

    middle.SetLocalRotation(RotationAround(Axis::Up, 90));
    root.SetLocalScale(Vector3(2));
    // The leaf's (0, 0, 1) is turned by the middle to (1, 0, 0), doubled by the root to (2, 0, 0)
    // and moved by 5 along x, which gives 7. Both changes were made before any read, so one read
    // has to pick up the two levels.
    EXPECT_TRUE(NearlyEqual(leaf.Position(), Vector3(7, 0, 0)));
    EXPECT_TRUE(NearlyEqual(leaf.Forward(), Axis::Right));
    EXPECT_EQ(leaf.WorldScale(), Vector3(2));
    EXPECT_TRUE(NearlyEqual(leaf.PointToLocal(leaf.PointToWorld({1, 2, 3})), Vector3(1, 2, 3)));

    // A move to another parent, and the parent's transform replaced by a kind of its own.
    Transform& other = SceneObject::Create("other")->GetTransform();
    other.SetLocalPosition({0, 3, 0});
    // Without the second argument the local values stay, so the leaf's world position becomes (0,
    // 3, 0) plus its own (0, 0, 1).
    leaf.Owner().SetParent(other);
    EXPECT_EQ(leaf.Position(), Vector3(0, 3, 1));
    EXPECT_EQ(leaf.ParentTransform(), &other);
    other.Owner().AddComponent<Widget>();
    // Fetched anew through the object, because the Widget has put an Anchored in the place of
    // other.
    Transform& replaced = leaf.Owner().Parent()->GetTransform();
    EXPECT_NE(&replaced, &other);
    EXPECT_EQ(leaf.ParentTransform(), &replaced);
    replaced.SetLocalPosition({0, 4, 0});
    EXPECT_EQ(leaf.Position(), Vector3(0, 4, 1));

    // A destroyed transform has no parent to tell of.
    Transform& gone = SceneObject::Create("gone", middle)->GetTransform();
    gone.Owner().DestroyNow();
    EXPECT_THROW(gone.ParentTransform(), NullReferenceException);
}

// Random moves, re-parentings and replaced transforms, against world values worked out afresh from the local ones by a
// walk up the whole chain at every read.
TEST_F(SceneObjects, WorldValuesAgreeWithAFullWalkUpTheChainAfterRandomChanges) {
    // A fixed seed gives the same sequence on every run, so the step number in a failure message
    // leads back to the same state.
    std::mt19937 random(7);
    std::vector<Handle<SceneObject>> objects;
    for (int index = 0; index < 24; ++index) {
        // The first three are roots and the others hang below an object of lower index, so the
        // starting trees hold no loop.
        const SceneParent parent = index < 3 ? SceneParent{} : SceneParent{objects[random() % index]};
        objects.push_back(SceneObject::Create(fmt::format("o{}", index), parent));
    }
    // Goes through the object every time, since a Widget added in case 4 replaces the transform
    // and a stored reference would go stale.
    const auto pick = [&]() -> Transform& { return objects[random() % objects.size()]->GetTransform(); };
    // Whole numbers from -4 to 4.
    const auto small = [&] { return static_cast<float>(static_cast<int>(random() % 9) - 4); };
    const std::function<Matrix4(const Transform&)> walked = [&](const Transform& transform) {
        const Matrix4 local =
            ComposeMatrix(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
        const Transform* above = transform.ParentTransform();
        return above ? walked(*above) * local : local;
    };
    // Kept apart from the matrix walk, so the rotation is checked as a product of quaternions and
    // not read back out of a scaled matrix.
    const std::function<Quaternion(const Transform&)> walkedRotation = [&](const Transform& transform) {
        const Transform* above = transform.ParentTransform();
        return above ? walkedRotation(*above) * transform.LocalRotation() : transform.LocalRotation();
    };
    // A transform counts as below itself, so the re-parenting case also catches a target that is
    // the moved transform.
    const auto below = [](const Transform& transform, const Transform& top) {
        for (const Transform* at = &transform; at; at = at->ParentTransform()) {
            if (at == &top) {
                return true;
            }
        }
        return false;
    };
    // Compares with == and not with NearlyEqual, so the walks above have to multiply in this
    // order, the parent on the left.
    const auto agrees = [&](const Transform& transform) {
        return transform.LocalToWorld() == walked(transform) && transform.Rotation() == walkedRotation(transform);
    };

    for (int step = 0; step < 3000; ++step) {
        // Three of the eight values fall to default and read, the other five change something, so
        // several changes can pile up before a read finds them.
        switch (random() % 8) {
        case 0:
            pick().SetLocalPosition({small(), small(), small()});
            break;
        case 1:
            pick().SetLocalRotation(RotationAround(Axis::Up, small() * 30));
            break;
        case 2:
            // Gives 1, 1.5 or 2, the same on each axis. No scale is zero, so keeping the world
            // values through a move does not have to divide by nothing.
            pick().SetLocalScale(Vector3(1.0f + static_cast<float>(random() % 3) * 0.5f));
            break;
        case 3: {
            Transform& moved = pick();
            Transform& target = pick();
            const bool stays = random() % 2 == 0;
            // Hanging moved below itself or its own descendant would throw, so it becomes a root
            // instead.
            if (below(target, moved)) {
                moved.Owner().SetParent(nullptr, stays);
            } else {
                moved.Owner().SetParent(target, stays);
            }
            break;
        }
        case 4:
            // About one step in 64 adds a Widget; the rest of this case changes a width if the
            // pick happens to be an Anchored and otherwise does nothing.
            if (random() % 8 == 0) {
                pick().Owner().AddComponent<Widget>();
            } else if (auto* anchored = dynamic_cast<Anchored*>(&pick())) {
                anchored->SetWidth(small());
            }
            break;
        default: {
            const Transform& read = pick();
            ASSERT_TRUE(agrees(read)) << read.ToString() << " at step " << step;
        }
        }
    }
    // The random reads may have missed some transforms, so each object is checked once more in its
    // final state.
    for (const auto& object : objects) {
        EXPECT_TRUE(agrees(object->GetTransform())) << object->Name();
    }
}

// Those that keep what they derived from a watched transform hear of a change above it as of one to it, once for each
// time its values were read up to date, and of nothing once it has moved away from what changed.
TEST_F(SceneObjects, AWatcherHearsOfAChangeAboveWhatItWatches) {
    Transform& root = SceneObject::Create("root")->GetTransform();
    Transform& middle = SceneObject::Create("middle", root)->GetTransform();
    Transform& watched = SceneObject::Create("watched", middle)->GetTransform();
    Transform& other = SceneObject::Create("other")->GetTransform();
    // The count that changesAfter reads belongs to the class, not to one transform, so a zero
    // means that no watched transform was told of a change.
    watched.Watch();
    const auto changesAfter = [](const Action& change) {
        const std::uint64_t before = Transform::WatchedChanges();
        change();
        return Transform::WatchedChanges() - before;
    };
    // Brings the values up to date; a change is reported only against values that were read since
    // the last report.
    watched.Revision();

    EXPECT_GE(changesAfter([&] { root.SetLocalPosition({1, 0, 0}); }), 1u);
    EXPECT_EQ(changesAfter([&] { root.SetLocalPosition({2, 0, 0}); }), 0u); // nobody read it in between
    watched.Revision();
    EXPECT_GE(changesAfter([&] { middle.SetLocalPosition({0, 1, 0}); }), 1u);
    watched.Revision();
    EXPECT_EQ(changesAfter([&] { other.SetLocalPosition({0, 1, 0}); }), 0u);

    watched.Owner().SetParent(other);
    // All three are read again after the move, so the zero for root comes from the watched
    // transform having left it and not from values that were already out of date.
    watched.Revision();
    root.Revision();
    other.Revision();
    EXPECT_EQ(changesAfter([&] { root.SetLocalPosition({3, 0, 0}); }), 0u);
    EXPECT_GE(changesAfter([&] { other.SetLocalPosition({0, 2, 0}); }), 1u);

    watched.Unwatch();
    // Read up to date once more, so that Unwatch alone accounts for the zero below.
    other.Revision();
    watched.Revision();
    EXPECT_EQ(changesAfter([&] { other.SetLocalPosition({0, 3, 0}); }), 0u);
}

TEST_F(SceneObjects, AKindOfTransformComesWithItsComponentAndPassesToChildren) {
    const auto panel = Spawn<Widget>();
    const auto child = SceneObject::Create("child", panel);
    EXPECT_EQ(child->GetTransform().Position().x, 0);

    panel->GetComponent<Anchored>()->SetWidth(8);
    // The child received an Anchored from its parent, so it sits at half the width: 8 / 2 = 4.
    EXPECT_EQ(child->GetTransform().Position().x, 4);
    // The Anchored took the place of the plain transform; the two do not stand side by side.
    EXPECT_EQ(panel->GetComponents<Transform>().size(), 1u);
}

TEST_F(SceneObjects, ARoutineStopsWithItsComponentAndATaskDoesNot) {
    const auto ticker = Spawn<Ticker>();
    ticker->DisableAt = 3;
    const Routine routine = ticker->Tick();
    EXPECT_EQ(ticker->Ticks, 1);
    StepFrames(5);
    // The call makes it 1 and two frames make it 3, where the routine disables its component; the
    // remaining three frames add nothing.
    EXPECT_EQ(ticker->Ticks, 3);
    EXPECT_TRUE(routine.IsCanceled());

    ticker->SetEnabled(true);
    const Routine second = ticker->Tick();
    const Task<int> task = ticker->Outlive();
    ticker->Owner().DestroyNow();
    EXPECT_FALSE(second.IsRunning());
    // Ticks stood at 3, the second Tick made it 4 during its call, and the task adds the last one
    // after the component is gone. DisableAt is still 3, so the second routine does not match it.
    EXPECT_EQ(Await(task), 5);
}

// However a component came to be without its object, asking for the object throws and says which it is, and never
// reaches the memory of an object that is gone.
TEST_F(SceneObjects, AComponentWithoutItsObjectSaysSoWhenItsObjectIsAskedFor) {
    const auto ownerMessage = [](const Component& component) -> std::string {
        try {
            component.Owner();
        } catch (const NullReferenceException& failure) {
            return failure.what();
        }
        // Holds neither of the phrases looked for below, so a call that does not throw fails the
        // expectation.
        return "no failure";
    };
    const auto destroyedWithItsObject = [] {
        // The Ref keeps the component's memory alive past its destruction, which is what allows it
        // to be questioned afterwards.
        const Ref<Ticker> held = Spawn<Ticker>().Lock();
        held->Owner().DestroyNow();
        return held;
    };
    const auto destroyedAlone = [] {
        const Ref<Ticker> held = Spawn<Ticker>().Lock();
        held->DestroyComponentNow();
        return held;
    };
    // The local Ref is what holds the detached object, so the object goes when this function
    // returns and only the component is handed out.
    const auto leftByADetachedObject = [] {
        const Ref<SceneObject> object = SceneObject::CreateDetached("loose");
        return object->AddComponent<Ticker>().Lock();
    };
    const auto replacedTransform = []() -> Ref<Component> {
        const auto object = SceneObject::Create("plain");
        const Ref<Transform> held(&object->GetTransform());
        object->AddComponent<Widget>();
        return held;
    };
    const std::vector<std::pair<std::string, std::function<Ref<Component>()>>> cases{
        {"destroyed with its object", destroyedWithItsObject},
        {"destroyed alone", destroyedAlone},
        {"left by a detached object that went", leftByADetachedObject},
        {"a transform replaced by another kind", replacedTransform},
    };
    for (const auto& [name, make] : cases) {
        const Ref<Component> component = make();
        // Lets a frame pass first, so the message must still be right once the end-of-frame work
        // is done.
        StepFrame();
        EXPECT_NE(ownerMessage(*component).find("was destroyed and is still being used"), std::string::npos) << name;
    }
    // A component that was never added to an object gets a message of its own, distinct from that
    // of a destroyed one.
    EXPECT_NE(ownerMessage(*MakeRef<Ticker>()).find("is not on a scene object"), std::string::npos);
}

TEST_F(SceneObjects, ASingleLoadSparesOnlyWhatIsKept) {
    // kept starts as a child of old, so sparing it has to work even though its parent is destroyed
    // by the load.
    const auto kept = Add("kept", Add("old"));
    Scenes::KeepAcrossLoads(kept->Owner());
    const auto load = [](const std::string& name, LoadSceneMode mode) {
        const auto root = SceneObject::CreateDetached(name);
        root->AddComponent<Probe>();
        return Scenes::Load(name, std::array{root}, mode);
    };
    Trace();

    const auto level = load("level", LoadSceneMode::Single);
    const auto overlay = load("overlay", LoadSceneMode::Additive);
    // The old scene is taken down before the new level wakes up, and kept has no entry at all. The
    // additive load destroys nothing. The probes on detached roots ran no hook until Load took
    // them in.
    EXPECT_EQ(Trace(), "old.off old.gone level.new level.on overlay.new overlay.on");
    // An additive load does not change which scene is active, so new objects still go to level;
    // overlay takes over once level is unloaded.
    EXPECT_EQ(SceneObject::Create("new")->GetScene(), level);

    Scenes::Unload(*level);
    EXPECT_EQ(overlay, &Scenes::Active());
    EXPECT_TRUE(kept);
}

TEST_F(SceneObjects, QuittingIsAnnouncedToAllBeforeAnythingIsDestroyed) {
    Scenes::KeepAcrossLoads(Add("a")->Owner());
    Add("b")->When("gone", [] { EXPECT_TRUE(Lifecycle::IsQuitting()); });
    Trace();

    Lifecycle::SetFocus(false);
    ProcessState::Reset();
    // Both probes hear quit before the first off. b in the ordinary scene is destroyed before a,
    // which was kept across loads.
    EXPECT_EQ(Trace(), "a.focus b.focus a.quit b.quit b.off b.gone a.off a.gone");
    EXPECT_FALSE(Lifecycle::IsQuitting());
    EXPECT_EQ(Clock::FrameCount(), 1);
}

TEST_F(SceneObjects, PhasesRunInOrderAndTheFixedOneAsOftenAsIsDue) {
    const auto ticker = Spawn<Ticker>();
    std::string order;
    FrameLoop::Subscribe(Phase::Render, [&] { order += 'r'; });
    FrameLoop::Subscribe(Phase::EarlyUpdate, [&] { MainThreadDispatcher::Schedule([&] { order += 'd'; }); });
    EXPECT_TRUE(FrameLoop::InsertSystemAfter(Phase::Update, "Battle", [&] { order += 'a'; }));
    // There is no system of that name to insert after, so the call returns false and the '?' does
    // not turn up in the order.
    EXPECT_FALSE(FrameLoop::InsertSystemAfter("Nothing", "Lost", [&] { order += '?'; }));
    NextFrame().OnCompleted([&] { order += 'w'; });
    EndOfFrame().OnCompleted([&] { order += 'e'; });

    StepFrame(0.07);
    // The action scheduled in EarlyUpdate runs in the same frame, ahead of the system placed after
    // Update; then come the NextFrame continuation, the render subscriber and the end of the
    // frame.
    EXPECT_EQ(order, "dawre");
    // One long frame of 0.07 makes three fixed steps fall due, and all of them run within it.
    EXPECT_EQ(ticker->Steps, 3);
}

} // namespace
} // namespace Orvane
