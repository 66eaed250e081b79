#pragma once

#include "core/container/static_group.h"
#include "core/store/store.h"
#include "core/version/build_settings.h"
#include "rules/screens/screen_type.h"
#include "support/device/temporary_device.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Testing {

class TestBackend;

// The real client on the sample game, started from its entry scene as the program starts it, on a device of its own.
// The modules are registered from the start, so that a backend of the test knows the classes of the client.
class ClientStartTest : public SceneTest {
public:
    // Loads the entry scene with these build settings.
    void Start(const Core::BuildSettings& settings = {});
    // Starts the client again in this process on the same device, as a player would, on a clock that stands that
    // many seconds after the first start's.
    void StartAgain(const Core::BuildSettings& settings = {}, double secondsLater = 0);

    // From the static group; empty when it has none.
    template <class T>
    static Ref<T> Find() {
        const Handle<StaticGroup> group = StaticGroup::Instance();
        return group ? group->Cast<T>() : nullptr;
    }
    static Ref<IStore> Store() { return Find<IStore>(); }
    static Rules::ScreenType ActiveScreen();
    // Whether the object at this path below the static canvas is there and active.
    static bool ShownOnTheStaticCanvas(std::string_view path);

    // A signed build whose data centres are all this backend.
    static Core::BuildSettings OnlineSettings(const TestBackend& backend);
    // Readies the backend for a client signed in to it: it answers all that the client asks from its start on, and the
    // client's calls try again after milliseconds.
    static void ServeTheClient(TestBackend& backend);
    // Starts the client on the backend and accepts the server that it offers.
    void StartAndAcceptTheServer(const TestBackend& backend);
    // The same, then accepts the privacy terms and waits for the first scene.
    void StartSignedIn(const TestBackend& backend);

    // Until the first scene has loaded and counts as loaded.
    static void StepUntilFirstScene();
    // Whether the first scene has come, with the game's logic loaded.
    static bool FirstSceneLoaded();
    // Lets the backends of the process work between frames, and gives up after a minute of the machine's time.
    static void StepWithBackendUntil(const std::function<bool()>& condition);

    TemporaryDevice device;

protected:
    ClientStartTest();
};

} // namespace Orvane::Testing
