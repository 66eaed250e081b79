#include "client/battle_hud/target_clearance.h"

#include <array>
#include <span>

#include "battle/render/objects/target_markers.h"
#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "ui/layout/see_through_over_target.h"

namespace Orvane::Client::HUD {

namespace {

// The ring round a target's feet at its four quarters and its middle, and the body above: what the player looks for.
constexpr std::size_t PointsPerTarget = 6;
constexpr std::size_t MostTargets = 8;
constexpr std::size_t MostMarks = 8;

} // namespace

void TargetClearance::OnFrame() {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    std::array<Vector2, PointsPerTarget * MostTargets> points;
    std::size_t count = 0;
    const auto addAt = [&](const Vector3& feet) {
        if (!camera || count + PointsPerTarget > points.size()) {
            return;
        }
        for (const Vector3& offset :
             {Vector3{0, 0, 0}, Vector3{ringRadius, 0, 0}, Vector3{-ringRadius, 0, 0}, Vector3{0, 0, ringRadius},
              Vector3{0, 0, -ringRadius}, Vector3{0, bodyHeight, 0}}) {
            const Vector3 onScreen = camera->WorldToScreen(feet + offset);
            if (onScreen.z > 0) {
                points[count++] = {onScreen.x, onScreen.y};
            }
        }
    };
    // Where the game's own marker stands: the group's object need not follow its unit.
    const auto add = [&](const Handle<GroupComponent>& target) {
        const Ref<Battle::ITargetMarkerProvider> provider =
            target ? target->Cast<Battle::ITargetMarkerProvider>() : nullptr;
        if (provider && !provider->IsDestroyed()) {
            addAt(provider->MarkerRoot().Position());
        }
    };
    attackTargetMarkers.CopyTo(attackMarkers);
    for (const auto& marker : attackMarkers) {
        add(marker->Group());
    }
    interactTargetMarkers.CopyTo(interactMarkers);
    for (const auto& marker : interactMarkers) {
        add(marker->Group());
    }
    // Emptied, not freed: the lists hold no marker past the frame, and keep their room for the next.
    attackMarkers.clear();
    interactMarkers.clear();
    // The tracked quest's targets while the player is still on the way to them, out of reach, and the levers that
    // the way to them may go through.
    if (questTargets) {
        for (const auto* targets : {&questTargets->ValidQuestTargets(), &questTargets->UsableTerminals()}) {
            for (const Handle<Model::IQuestTarget>& target : *targets) {
                if (target && target->IsTargetExists()) {
                    addAt(target->Position());
                }
            }
        }
    }
    std::array<Rect, MostMarks> marks;
    std::size_t markCount = 0;
    questMarks.CopyTo(marksShown);
    for (const auto& mark : marksShown) {
        const Rect box = mark->ShownBox();
        if (!box.IsEmpty() && markCount < marks.size()) {
            marks[markCount++] = box;
        }
    }
    marksShown.clear();
    UI::SeeThroughOverTarget::Follow(std::span(points.data(), count), std::span(marks.data(), markCount),
                                     Clock::DeltaTime());
}

} // namespace Orvane::Client::HUD
