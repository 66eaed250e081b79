#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/container/object_component.h"
#include "core/container/static_group.h"
#include "model/quests/in_world_quest_icon.h"
#include "model/quests/quest_target.h"
#include "platform/base/math/vector.h"

namespace Orvane {
class Transform;
}

namespace Orvane::Battle {
class IUnitBonesProvider;
class UnitNavigation;
} // namespace Orvane::Battle

namespace Orvane::UI {
class VisualObjectToggler;
}

namespace Orvane::Client::Quests {

class QuestTargetValidationProvider;

// A mark over a thing of the location, in the thing's own group, for the tracked quest's icons. The logic of a unit or
// a container is not carried with its figure: while the mark shows, it stands where the figure stands now.
class InWorldQuestIconProvider : public AutoDefineComponentInGroup<GameGroup>, public Model::IInWorldQuestIconProvider {
public:
    Handle<GroupComponent> IconGroup() const override { return &Group(); }
    void SetVisible(bool visible) override;
    // The box of the upright square across the view from the mark's foot to `markTop` metres above it, `markHalfWidth`
    // to either side: the drawn mark, whichever side the camera looks from.
    Rect ShownBox() const override;

private:
    void OnFrame() override;
    void FollowTheFigure();
    // Brings the mark down under the screen's top edge over `head`, the top of its figure.
    void KeepUnderTheTop(Transform& mark, const Vector3& head) const;

    Handle<UI::VisualObjectToggler> toggler;
    Optional<Battle::IUnitBonesProvider> bones;
    Optional<Battle::UnitNavigation> navigation;
    float aboveHead = 0.7f; // metres from the head's bone to the mark
    float markTop = 0.75f;
    float markHalfWidth = 0.3f;
    float leastAboveHead = 0.1f; // metres from the head to a mark brought down under the screen's top
    float figureTop = 2.0f;      // metres from the feet to the top of a figure with no head to follow, as a character's
    float edgeGap = 8;           // pixels between a mark brought down and the screen's top
    // A character's mark is laid out with its name plate, which places it (Npc::NpcPlateClearance): it only shows.
    bool placedWithThePlate = false;
    bool isVisible = false;
    // Where the mark was placed over its thing, for a figure with no head.
    std::optional<Vector3> placed;

    ORVANE_FIELDS(toggler, bones, navigation, aboveHead, markTop, markHalfWidth, leastAboveHead, figureTop, edgeGap,
                  placedWithThePlate)
};

// A mark placed apart from a person's own object, which stands for the person's group.
class NpcInWorldQuestIconProvider final : public InWorldQuestIconProvider {
public:
    Handle<GroupComponent> IconGroup() const override { return npcGroup; }

private:
    Handle<GroupComponent> npcGroup;

    ORVANE_FIELDS(npcGroup)
};

// Shows the marks over the valid targets of the tracked quest while it asks for them, at each refresh of the targets,
// and takes them all away when the tracked quest changes.
class QuestInWorldIconsController final : public ObjectComponent {
    void Init() override;
    void OnTargetsRefreshed(const Model::QuestTargetsRefreshed&);

    void MapIcons();
    void SetIconVisible(GroupComponent& group, bool visible) const;

    Need<Model::IQuestTarget, Pick::All> targets;
    Need<Model::IInWorldQuestIconProvider, Pick::All> icons;
    Need<QuestTargetValidationProvider> questTargetValidationProvider;

    Model::QuestTrackingData currentQuestData;
    std::vector<Handle<Model::IQuestTarget>> currentTargets;
    std::vector<std::pair<Handle<GroupComponent>, Handle<Model::IInWorldQuestIconProvider>>> groupToIcon;
    // Filled and emptied by each mapping, kept so that a refresh allocates nothing once it has room.
    std::vector<Ref<Model::IInWorldQuestIconProvider>> iconsSeen;

    ORVANE_FIELDS(targets, icons, questTargetValidationProvider)
    ORVANE_HANDLERS(OnTargetsRefreshed)
};

} // namespace Orvane::Client::Quests
