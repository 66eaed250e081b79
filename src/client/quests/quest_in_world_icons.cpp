#include "client/quests/quest_in_world_icons.h"

#include <algorithm>
#include <span>

#include "battle/core/units/unit_navigation.h"
#include "battle/render/units/body/unit_bones.h"
#include "client/quests/quest_target_validation_provider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/layout/figure_keep_out.h"
#include "ui/togglers/togglers.h"

namespace Orvane::Client::Quests {
namespace {

bool Contains(std::span<const Handle<Model::IQuestTarget>> targets, const Handle<Model::IQuestTarget>& target) {
    return std::ranges::find(targets, target) != targets.end();
}

} // namespace

void InWorldQuestIconProvider::SetVisible(bool visible) {
    isVisible = visible;
    if (visible) {
        FollowTheFigure();
    } else if (const Handle<UI::FigureKeepOut> keepOut =
                   toggler ? toggler->Owner().GetComponent<UI::FigureKeepOut>() : nullptr) {
        keepOut->Mark(false);
    }
    if (toggler) {
        toggler->SetVisible(visible);
    }
}

void InWorldQuestIconProvider::OnFrame() {
    if (isVisible) {
        FollowTheFigure();
    }
}

// A figure with a head has its mark over it, whatever its size; any other keeps the height its mark was placed at.
// Either is brought down under the screen's top where it would pass it.
void InWorldQuestIconProvider::FollowTheFigure() {
    if (!toggler || placedWithThePlate) {
        return;
    }
    Transform& mark = toggler->Owner().GetTransform();
    if (!placed) {
        placed = mark.LocalPosition();
    }
    if (const Handle<Transform> root = bones ? bones->Root() : nullptr) {
        const Vector3 feet = root->Position();
        GetTransform().SetPosition(feet);
        if (const Handle<Transform> head = bones->Head()) {
            const Vector3 place = mark.Position();
            mark.SetPosition({place.x, head->Position().y + aboveHead, place.z});
            KeepUnderTheTop(mark, head->Position());
            return;
        }
    } else if (navigation) {
        GetTransform().SetPosition(navigation->Position());
    }
    mark.SetLocalPosition(*placed);
    // The figure stands on its thing's own place, wherever the mark's holder is lifted to: a quest object's holder
    // stands at the height its spawner gives the mark.
    const Vector3 feet = navigation ? GetTransform().Position() : Group().GetTransform().Position();
    KeepUnderTheTop(mark, feet + Vector3{0, figureTop, 0});
}

// Over a figure at the top of the view the mark would rise past the screen's top edge and be cut or not seen at all,
// as the unit widgets would: like them, it comes down as far as it takes to stand whole under the edge, though never
// onto the figure's head. Over a head that is itself beyond the edge it keeps its height. Brought down, it stands
// where the figure's own plate stands under the edge, and would lie behind it: while it is down, the labels of the
// world keep off it as off the face of one who speaks (UI::FigureKeepOut), and the plate goes on down under it.
void InWorldQuestIconProvider::KeepUnderTheTop(Transform& mark, const Vector3& head) const {
    const Handle<UI::FigureKeepOut> keepOut = toggler->Owner().GetComponent<UI::FigureKeepOut>();
    if (keepOut) {
        keepOut->Mark(false);
    }
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!camera) {
        return;
    }
    const float edge = Vector2{Render::Screen::Size()}.y - edgeGap;
    const Vector3 headOnScreen = camera->WorldToScreen(head);
    if (headOnScreen.z <= 0 || headOnScreen.y > edge) {
        return;
    }
    Vector3 place = mark.Position();
    const float lowest = head.y + leastAboveHead;
    // The screen is not linear in depth: a second look corrects the first.
    for (int look = 0; look < 2 && place.y > lowest; ++look) {
        const Vector3 top = camera->WorldToScreen(place + Vector3{0, markTop, 0});
        const float perMetre = camera->WorldToScreen(place + Vector3{0, markTop + 1, 0}).y - top.y;
        if (top.z <= 0 || top.y <= edge || perMetre <= 0) {
            break;
        }
        place.y = std::max(lowest, place.y - (top.y - edge) / perMetre);
        mark.SetPosition(place);
        if (keepOut) {
            keepOut->Mark(true);
        }
    }
}

Rect InWorldQuestIconProvider::ShownBox() const {
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!isVisible || !toggler || !camera || !toggler->Owner().IsActiveInHierarchy()) {
        return {};
    }
    const Vector3 foot = toggler->Owner().GetTransform().Position();
    const Vector3 top = foot + Vector3{0, markTop, 0};
    const Vector3 across = camera->GetTransform().Right() * markHalfWidth;
    Vector2 least{};
    Vector2 most{};
    bool first = true;
    for (const Vector3& point : {foot - across, foot + across, top - across, top + across}) {
        const Vector3 onScreen = camera->WorldToScreen(point);
        if (onScreen.z <= 0) {
            return {};
        }
        const Vector2 flat{onScreen.x, onScreen.y};
        least = first ? flat : glm::min(least, flat);
        most = first ? flat : glm::max(most, flat);
        first = false;
    }
    return Rect::FromCorners(least, most);
}

void QuestInWorldIconsController::Init() {
    MapIcons();
}

void QuestInWorldIconsController::OnTargetsRefreshed(const Model::QuestTargetsRefreshed&) {
    const Model::QuestTrackingData data = questTargetValidationProvider->GetQuestData();
    if (data.QuestId != currentQuestData.QuestId) {
        currentQuestData = data;
        for (const Handle<Model::IQuestTarget>& target : std::exchange(currentTargets, {})) {
            if (target && target->IsTargetExists()) {
                SetIconVisible(target->Group(), false);
            }
        }
    }
    if (!currentQuestData.IsLocationValid || !currentQuestData.TrackingConfig.InWorldIcon) {
        return;
    }
    const std::span<const Handle<Model::IQuestTarget>> valid = questTargetValidationProvider->TargetsToMark();
    for (const Handle<Model::IQuestTarget>& target : currentTargets) {
        if (target && target->IsTargetExists() && !Contains(valid, target)) {
            SetIconVisible(target->Group(), false);
        }
    }
    std::erase_if(currentTargets, [&](const Handle<Model::IQuestTarget>& target) { return !Contains(valid, target); });
    MapIcons();
    for (const Handle<Model::IQuestTarget>& target : valid) {
        if (!target || !target->IsTargetExists() || Contains(currentTargets, target)) {
            continue;
        }
        GroupComponent* group = &target->Group();
        const auto icon = std::ranges::find_if(groupToIcon, [&](const auto& entry) { return entry.first == group; });
        if (icon != groupToIcon.end() && icon->second) {
            icon->second->SetVisible(true);
            currentTargets.push_back(target);
        }
    }
}

void QuestInWorldIconsController::MapIcons() {
    icons.CopyTo(iconsSeen);
    for (const Ref<Model::IInWorldQuestIconProvider>& icon : iconsSeen) {
        const Handle<GroupComponent> group = icon->IconGroup();
        const auto known = std::ranges::find_if(groupToIcon, [&](const auto& entry) { return entry.first == group; });
        if (known != groupToIcon.end()) {
            known->second = icon;
        } else {
            groupToIcon.emplace_back(group, icon);
        }
    }
    iconsSeen.clear();
}

void QuestInWorldIconsController::SetIconVisible(GroupComponent& group, bool visible) const {
    const auto icon = std::ranges::find_if(groupToIcon, [&](const auto& entry) { return entry.first == &group; });
    if (icon != groupToIcon.end() && icon->second) {
        icon->second->SetVisible(visible);
    }
}

} // namespace Orvane::Client::Quests
