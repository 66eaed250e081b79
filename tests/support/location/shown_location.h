#pragma once

#include <string>
#include <vector>

#include "support/location/location_test_fixture.h"

namespace Orvane::Testing {

// What waits for an input that never came, as "Class on Object (lacks A, B)", below the objects of every loaded scene:
// injected components that are switched on and in a group, or want one, and were never given what they need.
std::vector<std::string> WaitingComponents();
// The same below one object.
std::vector<std::string> WaitingComponents(const SceneObject& root);

// A LocationTest that also shows the battle as the client does: the presentation's folders are registered, the built
// assets are mounted (with the models), the battle group is the client's, the presentation package is installed and a
// main camera looks on. Tests of the logic alone stay with LocationTest, which loads none of this.
class ShownLocationTest : public LocationTest {
protected:
    explicit ShownLocationTest(std::initializer_list<RegisterFunction> moreFolders = {});
};

} // namespace Orvane::Testing
