/*
 * Extends the location fixture with three battle modules, handed to its constructor, then adds the
 * platform's render, animation and particle types, mounts the built assets and sets the screen
 * size before the test body runs.
 */
#include "support/drawn_location/drawn_location_test_fixture.h"

#include "battle/render/presentation/systems/module.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/base/types/registry.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"

namespace Orvane::Testing {

DrawnLocationTest::DrawnLocationTest()
    : LocationTest(
          {&Battle::RegisterUnitVisualTypes, &Battle::RegisterBattlePresentationTypes, &Battle::RegisterVFXTypes}) {
    // The base constructor has finished by now, so nothing in it can rely on the types of these
    // three modules.
    TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
    TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
    TypeRegistry::AddModule("orvane.platform.particles", &Animation::RegisterParticleTypes);
    MountBuiltAssets();
    Render::Screen::SetSize(480, 360);
}

} // namespace Orvane::Testing
