#pragma once

#include <array>
#include <vector>

#include "core/container/object_component.h"
#include "model/quests/tracking_compass.h"
#include "platform/navigation/mesh_query.h"

namespace Orvane::Render {
class MeshRenderer;
} // namespace Orvane::Render

namespace Orvane::Battle {
class IUnitBonesProvider;
class UnitNavigation;
} // namespace Orvane::Battle

namespace Orvane::Client::Quests {

// The arrow at the feet of the player that turns towards a place: straight at it while the way there is open on the
// ground, else along the way round, at the next corner that leads to it; straight at it again while no way leads there.
// It is drawn through the scenery that stands between it and the camera, so that nothing at the player's feet hides the
// way; a character in front of it stays in front.
class QuestTargetCompass final : public ObjectComponent {
public:
    // A place within a hair of the present one changes nothing.
    void SetTarget(const Vector3& position);
    // The arrow is drawn, and turns, only while it is shown.
    bool IsShown() const;
    void SetShown(bool shown);

    // How far the way is looked ahead.
    static constexpr int MaxPathCorners = 3;
    // How far from a place the ground is looked for, and how near a blocked sight may end to count as open.
    static constexpr float TargetSampleRadius = 3.5f;
    static constexpr float CornerSightTolerance = 0.01f;
    // How often a way that was shut is looked for again.
    static constexpr float PartialPathRecheckSeconds = 0.5f;
    // How far the arrow may move from where its way was found before the way is found again from where it is.
    static constexpr float PathStartDrift = 0.5f;

private:
    void Init() override;
    void OnLateFrame() override;
    void OnSetTrackingCompass(const Model::SetTrackingCompass& event);

    Vector3 GetClosestPathCorner();
    bool IsInLineOfSight(const Vector3& position, float epsilon) const;
    void UpdatePath();
    // Tells where on the screen the arrow is drawn, or that it is not, for the labels over the world to keep off it.
    void ShowWhereDrawn() const;

    Need<Battle::UnitNavigation> navigation;
    Need<Battle::IUnitBonesProvider> bonesProvider;
    // What is drawn; the arrow itself stays on, so that it hears when it is asked to show.
    Handle<SceneObject> view;
    float groundOffset = 0.1f;
    // Degrees a second, and the turn beyond which it faces the new way at once.
    float rotationSpeed = 720;
    float rotationAngleThreshold = 90;

    Handle<Transform> self;
    std::vector<Handle<Render::MeshRenderer>> drawn; // of `view`
    Vector3 targetPosition{};
    Vector3 currentPathCorner{};
    // Kept from one search to the next, so that looking for the way again allocates nothing once it has grown.
    Navigation::Corridor corridor;
    Navigation::PathStatus pathStatus = Navigation::PathStatus::Invalid;
    std::array<Vector3, MaxPathCorners> pathCorners{};
    int pathCornersCount = 0;
    bool shouldRecalculatePath = false;
    float partialPathAge = 0;
    bool hasWarnedOfInvalidPath = false;

    ORVANE_FIELDS(navigation, bonesProvider, view, groundOffset, rotationSpeed, rotationAngleThreshold)
    ORVANE_HANDLERS(OnSetTrackingCompass)
};

} // namespace Orvane::Client::Quests
