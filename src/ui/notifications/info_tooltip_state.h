#pragma once

#include <optional>

#include "core/declarations.h"
#include "core/store/event_source.h"
#include "platform/base/math/rect.h"
#include "state/items/item.h"
#include "ui/drag_and_drop/container_slot_ui_data.h"

namespace Orvane::Canvas {
class RectTransform;
}

namespace Orvane::UI {

enum class InfoTooltipTargetAnchor { Auto = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };
ORVANE_ENUM(InfoTooltipTargetAnchor, Auto, Top, Right, Bottom, Left)

// The element that a tooltip points at.
struct InfoTooltipTarget final : virtual Object {
    InfoTooltipTarget(const Orvane::Rect& rect, const Vector3& position, InfoTooltipTargetAnchor anchor)
        : Rect(rect), Position(position), Anchor(anchor) {}

    // The target that a tooltip is placed beside: the element as it is drawn, whatever its pivot and scale, with its
    // centre moved by `shift` in the world.
    static Ref<InfoTooltipTarget> Beside(const Canvas::RectTransform& element, const Vector3& shift = {});

    Orvane::Rect Rect; // the element's extent in the world about `Position`
    Vector3 Position;  // in the world; for an automatic anchor, the element's centre
    InfoTooltipTargetAnchor Anchor;
};

// What a tooltip shows.
class ITooltipData : public virtual Object {};

struct ItemInfoTooltipData : ITooltipData {
    ItemInfoTooltipData(const State::Item& item, const ContainerSlotUIData& containerSlotData, bool isCreatedItem)
        : Item(item), ContainerSlotData(containerSlotData), IsCreatedItem(isCreatedItem) {}

    bool IsPreset() const { return ContainerSlotData.Reference.Container == State::ContainerReference::Preset; }

    State::Item Item;
    ContainerSlotUIData ContainerSlotData;
    bool IsCreatedItem;
};

struct SkillTooltipData : ITooltipData {
    SkillTooltipData(Core::SkillId skillId, Core::FractionId fractionId, Core::ClassId classId)
        : SkillId(skillId), FractionId(fractionId), ClassId(classId) {}

    Core::SkillId SkillId;
    Core::FractionId FractionId;
    Core::ClassId ClassId;
};

struct TalentTooltipData : ITooltipData {
    TalentTooltipData(Core::ClassTalentId talentId, Core::ClassId classId) : TalentId(talentId), ClassId(classId) {}

    Core::ClassTalentId TalentId;
    Core::ClassId ClassId;
};

// The tooltip that is asked for; both fields are empty when there is none.
struct InfoTooltipState final : IMutableState {
    Ref<InfoTooltipTarget> Target;
    Ref<ITooltipData> TooltipData;
};

// A base for the events that point the tooltip at something.
struct InfoTooltipTargetChangedEvent : EventSource<InfoTooltipState> {
    Ref<InfoTooltipTarget> Target;
};

struct InfoTooltipDataChangedEvent : InfoTooltipTargetChangedEvent {
    InfoTooltipDataChangedEvent(Ref<InfoTooltipTarget> target, Ref<ITooltipData> tooltipData)
        : InfoTooltipTargetChangedEvent{{}, std::move(target)}, TooltipData(std::move(tooltipData)) {}

    void ApplyTo(InfoTooltipState& state) const {
        state.Target = Target;
        state.TooltipData = TooltipData;
    }

    Ref<ITooltipData> TooltipData;
};

struct InfoTooltipClearedEvent : EventSource<InfoTooltipState> {
    void ApplyTo(InfoTooltipState& state) const {
        state.Target = nullptr;
        state.TooltipData = nullptr;
    }
};

// An element that can show the tooltip of an item.
class IInfoTooltipTarget : public virtual Object {
public:
    virtual Canvas::RectTransform& GetRectTransform() const = 0;
    virtual State::Item GetItem() const = 0;
};

namespace IntoTooltipUtils {

// Without a component it hides the tooltip.
void ShowItemInfo(IStore& store, const IInfoTooltipTarget* component);
// An empty item leaves the tooltip as it is.
void ShowItemInfo(IStore& store, const Canvas::RectTransform& rectTransform, const State::Item& compItem,
                  const ContainerSlotUIData& containerSlotUIData, bool isCreated);
void HideItemInfo(IStore& store);

} // namespace IntoTooltipUtils

namespace InfoTooltipNotificationUtils {

// The data of the open tooltip when it is of that kind, else none: each tooltip screen opens only for its own kind.
template <std::derived_from<ITooltipData> T>
Ref<T> GetTooltipData(const InfoTooltipState& state) {
    return Ref<T>(state.TooltipData ? dynamic_cast<T*>(state.TooltipData.Get()) : nullptr);
}

} // namespace InfoTooltipNotificationUtils

} // namespace Orvane::UI
