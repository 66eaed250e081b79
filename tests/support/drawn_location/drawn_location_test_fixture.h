#pragma once

#include "support/location/location_test_fixture.h"

namespace Orvane::Testing {

// A LocationTest with the looks, presentation and effects of the units, on the built assets of the sample game, drawn
// off screen at 480 by 360.
class DrawnLocationTest : public LocationTest {
protected:
    DrawnLocationTest();
};

} // namespace Orvane::Testing
