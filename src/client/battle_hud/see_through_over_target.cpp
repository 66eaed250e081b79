/*
 * Fades HUD panels while a target's points on the screen lie under them. Panels enter a list
 * shared through ProcessState when enabled and leave it when disabled. Each frame the points round
 * the targets are projected to the screen and passed to Follow, which moves each listed panel one
 * step towards its wanted alpha. The fade therefore advances just as often as Follow is called.
 */
#include "client/battle_hud/see_through_over_target.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/render/objects/target_markers.h"
#include "platform/base/clock.h"
#include "platform/base/process_state.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Orvane::Client::HUD {

namespace {

struct SeeThroughPanels {
    std::vector<Handle<SeeThroughOverTarget>> Enabled;
};

std::vector<Handle<SeeThroughOverTarget>>& Enabled() {
    return ProcessState::Get<SeeThroughPanels>().Enabled;
}

// The ring round a target's feet at its four quarters and its middle, and the body above: what the player looks for.
constexpr std::size_t PointsPerTarget = 6;
// Room for 4 * 6 = 24 points in a fixed array, so that a frame needs no allocation for them.
constexpr std::size_t MostTargets = 4;

} // namespace

void SeeThroughOverTarget::Follow(std::span<const Vector2> points, float deltaTime) {
    for (const Handle<SeeThroughOverTarget>& panel : Enabled()) {
        // An entry whose handle has gone empty is passed over.
        if (panel) {
            panel->Ease(points, deltaTime);
        }
    }
}

// A panel without a group counts as whole.
float SeeThroughOverTarget::Alpha() const {
    return group ? group->Alpha() : 1.0f;
}

void SeeThroughOverTarget::Ease(std::span<const Vector2> points, float deltaTime) {
    if (!group) {
        return;
    }
    const Rect onScreen = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&Owner())});
    // An empty box means that nothing of the panel is shown, so no point can lie under it.
    const bool isOver = !onScreen.IsEmpty() &&
                        std::ranges::any_of(points, [&](const Vector2& point) { return onScreen.Contains(point); });
    const float wanted = isOver ? seeThroughAlpha : 1.0f;
    // With the defaults and a deltaTime of 0.03 the step is 0.7 * 0.03 / 0.15 = 0.14, so a full
    // fade takes five frames. A fadeTime of 0 gives a step of 1, which gets there at once and
    // avoids dividing by zero.
    const float step = fadeTime > 0 ? (1.0f - seeThroughAlpha) * deltaTime / fadeTime : 1.0f;
    const float alpha = group->Alpha();
    // The clamp stops the last step at the wanted alpha instead of going past it.
    group->SetAlpha(alpha < wanted ? Min(alpha + step, wanted) : Max(alpha - step, wanted));
}

void SeeThroughOverTarget::OnEnabled() {
    auto& enabled = Enabled();
    // A second entry would ease the panel twice in a frame.
    if (std::ranges::find(enabled, Handle<SeeThroughOverTarget>(this)) == enabled.end()) {
        enabled.emplace_back(this);
    }
}

void SeeThroughOverTarget::OnDisabled() {
    std::erase(Enabled(), Handle<SeeThroughOverTarget>(this));
    if (group) {
        // Restored here because Follow no longer reaches a panel that has left the list.
        group->SetAlpha(1);
    }
}

void TargetClearance::OnFrame() {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    std::array<Vector2, PointsPerTarget * MostTargets> points;
    std::size_t count = 0;
    // Where the game's own marker stands: the group's object need not follow its unit.
    const auto add = [&](const Handle<GroupComponent>& target) {
        const Ref<Battle::ITargetMarkerProvider> provider =
            target ? target->Cast<Battle::ITargetMarkerProvider>() : nullptr;
        // Asks for room for all six points before adding any: with 18 stored another target fits,
        // with 24 it is left out.
        if (!camera || !provider || provider->IsDestroyed() || count + PointsPerTarget > points.size()) {
            return;
        }
        const Vector3 feet = provider->MarkerRoot().Position();
        for (const Vector3& offset :
             {Vector3{0, 0, 0}, Vector3{ringRadius, 0, 0}, Vector3{-ringRadius, 0, 0}, Vector3{0, 0, ringRadius},
              Vector3{0, 0, -ringRadius}, Vector3{0, bodyHeight, 0}}) {
            const Vector3 onScreen = camera->WorldToScreen(feet + offset);
            // Points behind the camera have no place on the screen, so a target may add fewer than
            // six.
            if (onScreen.z > 0) {
                points[count++] = {onScreen.x, onScreen.y};
            }
        }
    };
    // Attack targets go first and so get the room when there are too many targets.
    for (const auto& marker : attackTargetMarkers) {
        add(marker->Group());
    }
    for (const auto& marker : interactTargetMarkers) {
        add(marker->Group());
    }
    // Called even with no points, since that is what brings the panels back to whole; the span
    // covers just the entries filled this frame.
    SeeThroughOverTarget::Follow(std::span(points.data(), count), Clock::DeltaTime());
}

} // namespace Orvane::Client::HUD
