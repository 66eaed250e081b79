#pragma once

#include "platform/base/math/vector.h"
#include "support/location/location_test_fixture.h"
#include "support/location/waiting_components.h"

namespace Orvane::Testing {

// A LocationTest that also shows the battle as the client does: the client's own list of folders is registered, the
// built assets are mounted (with the models), the battle group is the client's, the presentation package is installed
// and a main camera looks on. Tests of the logic alone stay with LocationTest, which loads none of this.
class ShownLocationTest : public LocationTest {
protected:
    // Folders of the test's own, beside the client's.
    explicit ShownLocationTest(std::initializer_list<RegisterFunction> moreFolders = {});

    // Holds a finger on the client's stick in the HUD, pushed this far along the screen's right and up (1 at its rim),
    // and takes a frame; {} lifts the finger.
    void PushStick(const Vector2& push);

private:
    // The client's stick moves the player here.
    using LocationTest::Stick;

    bool isStickHeld = false;
    Vector2 stickCentre;
};

} // namespace Orvane::Testing
