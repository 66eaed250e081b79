/*
 * Registers two component types whose methods carry or lack the DevelopmentCommand mark, places
 * instances at chosen points, and asks DevelopmentCommands what is offered, which component is
 * nearest and whether a command ran. The counters in the components are the evidence: a call shows
 * up as a changed number on one instance. The fixture's constructor does the registration, so it
 * comes before the body of each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/types/registry.h"
#include "platform/base/types/type_of.h"
#include "platform/scene/component.h"
#include "platform/scene/development_commands.h"
#include "platform/scene/scene_object.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane {
namespace {

// Rings when a developer says so; Polish is a method that scene data may call but a developer may not.
struct Bell final : Component {
    void Ring() { ++Rung; }
    void Polish() { ++Polished; }
    void RingTimes(int times) { Rung += times; }

    int Rung = 0;
    int Polished = 0;

    ORVANE_METHODS((Ring, DevelopmentCommand), Polish, (RingTimes, DevelopmentCommand))
};

// Shares the command name Ring with Bell, so a search by name has to look across types and Offered
// has to list the shared name once.
struct Gong final : Component {
    void Ring() { ++Rung; }
    void Strike() {}

    int Rung = 0;

    ORVANE_METHODS((Ring, DevelopmentCommand), (Strike, DevelopmentCommand))
};

class DevelopmentCommandsTest : public Testing::SceneTest {
protected:
    DevelopmentCommandsTest() {
        TypeRegistry::AddModule("development_commands", [](Module& module) { module.Add<Bell, Gong>(); });
    }

    template <class T>
    static Handle<T> At(const std::string& name, const Vector3& place) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetPosition(place);
        return object->AddComponent<T>();
    }
};

TEST_F(DevelopmentCommandsTest, TheNearestEnabledObjectThatOffersACommandRunsIt) {
    const Handle<Bell> far = At<Bell>("far", {10, 0, 0});
    const Handle<Gong> near = At<Gong>("near", {0, 0, 3});
    const Handle<Bell> nearer = At<Bell>("nearer", {1, 0, 1});
    const Handle<Bell> hidden = At<Bell>("hidden", {0, 0, 0});
    hidden->Owner().SetActive(false);
    const Handle<Bell> off = At<Bell>("off", {0.5f, 0, 0});
    off->SetEnabled(false);

    // A command that takes arguments is none, and a method without the mark is none.
    EXPECT_THAT(DevelopmentCommands::Offered(), testing::ElementsAre("Ring", "Strike"));

    // Distances from the origin: hidden at 0 is inactive and off at 0.5 is disabled, so both are
    // passed over; nearer is at about 1.41, near at 3 and far at 10.
    const Handle<Component> found = DevelopmentCommands::FindNearest("Ring", {0, 0, 0});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Owner().Name(), "nearer");
    EXPECT_TRUE(DevelopmentCommands::Run(*found, "Ring"));
    EXPECT_EQ(nearer->Rung, 1);
    EXPECT_EQ(far->Rung + near->Rung + hidden->Rung + off->Rung, 0);

    EXPECT_EQ(DevelopmentCommands::FindNearest("Strike", {0, 0, 0})->Owner().Name(), "near");
    // From x = 9, far is 1 away and nearer about 8.06, so the answer turns on the point given.
    EXPECT_EQ(DevelopmentCommands::FindNearest("Ring", {9, 0, 0})->Owner().Name(), "far");
    // Run has to refuse by itself here, since it is handed a Bell that does have Polish and
    // RingTimes as methods.
    for (const char* none : {"Polish", "RingTimes", "Ding", ""}) {
        EXPECT_FALSE(DevelopmentCommands::FindNearest(none, {0, 0, 0})) << none;
        EXPECT_FALSE(DevelopmentCommands::Run(*nearer, none)) << none;
    }
    EXPECT_EQ(nearer->Polished, 0);
    EXPECT_EQ(nearer->Rung, 1);
}

TEST_F(DevelopmentCommandsTest, NothingIsOfferedWhereNoComponentHasACommand) {
    At<Bell>("off", {0, 0, 0})->SetEnabled(false);
    EXPECT_THAT(DevelopmentCommands::Offered(), testing::IsEmpty());
    EXPECT_FALSE(DevelopmentCommands::FindNearest("Ring", {0, 0, 0}));
}

} // namespace
} // namespace Orvane
