#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/render/units/config/unit_visual_registries.h"
#include "core/store/store.h"
#include "platform/content/catalog.h"
#include "support/shown_location/shown_location.h"

namespace Orvane::Battle {
namespace {

// Notes the type of every event that reaches the store.
class EventRecorder final : public IEventMiddleware {
public:
    void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>&) override {
        if (isRecording) {
            types.push_back(newEvent.GetType().Name());
        }
    }

    bool isRecording = false;
    std::vector<std::string> types;
};

// The yard with the whole presentation of the client: its battle group with the HUD, the effects, the objects, the
// sound and the camera.
struct QuietFrames : Testing::ShownLocationTest {
    QuietFrames() {
        Catalog::Get().AddFile("test/dummy_visual.blueprint", R"(<Object name="DummyVisual"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/dummy_visual"}})");
        store->AddMiddleware(Ref<IEventMiddleware>(recorder));
    }

    Ref<EventRecorder> recorder = MakeRef<EventRecorder>();
};

// Lookups tell the store when they copied something, so a copy shows as an event as well.
TEST_F(QuietFrames, AFrameWithoutBattleChangesCopiesAndDispatchesNothingInTheWholePresentation) {
    Enter();
    // A fight first, so that every part of the presentation has had something to show.
    const Entity enemy = SpawnEnemy({0, 0, 3});
    StepFor(0.5);
    Kill(enemy);
    StepFor(4);

    recorder->isRecording = true;
    Step();
    EXPECT_THAT(recorder->types, testing::IsEmpty()) << "in one frame";
    StepFor(1);
    EXPECT_THAT(recorder->types, testing::IsEmpty()) << "in a second of them";

    // The next change in the battle is copied and told again.
    SpawnEnemy({0, 0, 4});
    EXPECT_THAT(recorder->types, testing::Not(testing::IsEmpty()));
}

} // namespace
} // namespace Orvane::Battle
