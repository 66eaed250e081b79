#include "client/tutorial/tutorial_ui_utils.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Tutorial::TutorialUIUtils {

TutorialUIParamerters GetTutorialParameters(const Canvas::RectTransform& root, const Canvas::RectTransform& target,
                                            const Vector2& descriptionSize, DescriptionPlacement placement,
                                            const Clearance& clearance) {
    // Bounds in the root's space, moved so that its centre is the origin whatever its pivot.
    Rect bounds = target.BoundsIn(root);
    const Rect rootRect = root.LocalRect();
    bounds.X -= rootRect.Center().x;
    bounds.Y -= rootRect.Center().y;
    return GetTutorialParameters(root.Size(), bounds, descriptionSize, placement, clearance);
}

TutorialUIParamerters GetTutorialParameters(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                                            DescriptionPlacement placement, const Clearance& clearance) {
    const Vector2 centre = target.Center();
    const Vector2 size = target.Size();
    const DescriptionAnchor anchor = GetAnchor(rootSize, target, descriptionSize, placement, clearance.Labels);
    const Vector2 position = GetDescriptionAnchoredPosition(anchor, target);
    Vector2 arrowSize{};
    float arrowRotation = 0;
    const bool isArrowActive = TryGetArrowSizeAndRotation(position, anchor, arrowSize, arrowRotation);
    const Vector2 point = GetDescriptionPivot(rootSize, target, descriptionSize, anchor, clearance.Labels);

    const float mirror = centre.x > 0 ? -1.0f : 1.0f;
    const float effectX = centre.x + mirror * size.x * EffectOffsetMultiplier;
    const float effectY =
        centre.y > 0 ? centre.y - size.y * EffectOffsetMultiplier : centre.y + size.y * EffectOffsetMultiplier;
    return {
        .RootWidthHeight = rootSize,
        .SelectionSize = size,
        .SelectionOffset = (centre + rootSize / 2.0f) / rootSize,
        .IsArrowActive = isArrowActive,
        .ArrowAnchorMinMax = point,
        .ArrowSizeDelta = arrowSize,
        .ArrowEulerZ = arrowRotation,
        .DescriptionPivot = point,
        .DescriptionAnchoredPosition = position,
        .EffectRootLocalScale = {mirror, 1, 1},
        .EffectRootAnchoredPosition = GetFingerPosition(rootSize, target, {effectX, effectY}, clearance),
    };
}

void PlaceDescriptionIn(TutorialUIParamerters& parameters, const Canvas::RectTransform& root,
                        const Canvas::RectTransform& area) {
    const Rect bounds = area.BoundsIn(root);
    parameters.DescriptionPivot = {0.5f, 0.5f};
    parameters.DescriptionAnchoredPosition = bounds.Center() - root.LocalRect().Center();
    parameters.IsArrowActive = false;
    parameters.ArrowAnchorMinMax = parameters.DescriptionPivot;
    parameters.ArrowSizeDelta = {};
    parameters.ArrowEulerZ = 0;
}

namespace {

// The box's rectangle on the side that `anchor` names, touching it at `pivot`, in the space of `target`.
Rect DescriptionBox(DescriptionAnchor anchor, const Rect& target, const Vector2& descriptionSize,
                    const Vector2& pivot) {
    const Vector2 position = GetDescriptionAnchoredPosition(anchor, target);
    const Vector2 low = position - pivot * descriptionSize;
    return Rect::FromCorners(low, low + descriptionSize);
}

Rect DescriptionBox(DescriptionAnchor anchor, const Rect& target, const Vector2& descriptionSize) {
    return DescriptionBox(anchor, target, descriptionSize, GetAnchorPoint(anchor));
}

bool CoversAny(const Rect& box, std::span<const Rect> labels) {
    return std::ranges::any_of(labels, [&](const Rect& label) { return box.Overlaps(label); });
}

// Room kept between the arrow and the end of the box's edge it stands on, so that a slid box still shows its arrow
// whole on that edge.
constexpr float ArrowEndRoom = std::max(SideArrowScale.x, SideArrowScale.y) / 2 + 16;
constexpr int SlideSteps = 16;

// A box on one of the target's sides slides along it, its arrow staying where it touches the target: the nearest
// place, on the screen, from which it covers none of `labels`. Boxes at a corner and places past the edge's ends where
// the arrow would not stand on the box do not slide.
std::optional<Vector2> SlidPivot(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                                 DescriptionAnchor anchor, std::span<const Rect> labels) {
    const Vector2 first = GetAnchorPoint(anchor);
    const bool alongY = anchor == DescriptionAnchor::MiddleLeft || anchor == DescriptionAnchor::MiddleRight;
    const bool alongX = anchor == DescriptionAnchor::UpperCenter || anchor == DescriptionAnchor::LowerCenter;
    const float length = alongY ? descriptionSize.y : descriptionSize.x;
    if ((!alongX && !alongY) || labels.empty() || length <= 2 * ArrowEndRoom) {
        return std::nullopt;
    }
    const float end = ArrowEndRoom / length;
    const Rect screen = Rect::FromCorners(-rootSize / 2.0f, rootSize / 2.0f);
    for (int step = 1; step <= SlideSteps; ++step) {
        for (const float sign : {1.0f, -1.0f}) {
            const float along = 0.5f + sign * 0.5f * static_cast<float>(step) / SlideSteps;
            if (along < end || along > 1 - end) {
                continue;
            }
            Vector2 pivot = alongY ? Vector2{first.x, along} : Vector2{along, first.y};
            const Rect box = DescriptionBox(anchor, target, descriptionSize, pivot);
            const bool onScreen = box.Min().x >= screen.Min().x && box.Min().y >= screen.Min().y &&
                                  box.Max().x <= screen.Max().x && box.Max().y <= screen.Max().y;
            if (onScreen && !CoversAny(box, labels)) {
                return pivot;
            }
        }
    }
    return std::nullopt;
}

} // namespace

DescriptionAnchor GetAnchor(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                            DescriptionPlacement placement, std::span<const Rect> labels) {
    const Vector2 c = target.Center();
    const Vector2 e = target.Size() / 2.0f;
    const float width = descriptionSize.x;
    const float height = descriptionSize.y;
    const float halfWidth = rootSize.x / 2;
    const float halfHeight = rootSize.y / 2;

    const bool above = c.y <= 0 && height < halfHeight - (c.y + e.y);
    const bool below = c.y >= 0 && height < halfHeight + (c.y - e.y);
    const bool right = c.x <= 0 && width < halfWidth - (c.x + e.x);
    const bool left = c.x >= 0 && width < halfWidth + (c.x - e.x);
    const bool corner = placement == DescriptionPlacement::Anywhere && 2 * e.x < halfWidth && 2 * e.y < halfHeight &&
                        (width >= 2 * e.x || height >= 2 * e.y);

    const std::array<std::pair<bool, DescriptionAnchor>, 8> sides{{
        {above && left && corner, DescriptionAnchor::LowerRight},
        {above && right && corner, DescriptionAnchor::LowerLeft},
        {below && left && corner, DescriptionAnchor::UpperRight},
        {below && right && corner, DescriptionAnchor::UpperLeft},
        {left, DescriptionAnchor::MiddleRight},
        {right, DescriptionAnchor::MiddleLeft},
        {above, DescriptionAnchor::LowerCenter},
        {below, DescriptionAnchor::UpperCenter},
    }};
    std::optional<DescriptionAnchor> first;
    for (const auto& [holds, anchor] : sides) {
        if (!holds) {
            continue;
        }
        if (!CoversAny(DescriptionBox(anchor, target, descriptionSize), labels)) {
            return anchor;
        }
        first = first.value_or(anchor);
    }
    // No side is clear where the box first stands on it: the first side along which it can slide clear.
    for (const auto& [holds, anchor] : sides) {
        if (holds && SlidPivot(rootSize, target, descriptionSize, anchor, labels)) {
            return anchor;
        }
    }
    return first.value_or(DescriptionAnchor::None);
}

Vector2 GetDescriptionPivot(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                            DescriptionAnchor anchor, std::span<const Rect> labels) {
    if (!CoversAny(DescriptionBox(anchor, target, descriptionSize), labels)) {
        return GetAnchorPoint(anchor);
    }
    return SlidPivot(rootSize, target, descriptionSize, anchor, labels).value_or(GetAnchorPoint(anchor));
}

Vector2 GetFingerPosition(const Vector2& rootSize, const Rect& target, const Vector2& first,
                          const Clearance& clearance) {
    const Vector2 size = clearance.FingerSize;
    const auto square = [&](const Vector2& centre) {
        return Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f);
    };
    if (clearance.Labels.empty() || size.x <= 0 || size.y <= 0 || !CoversAny(square(first), clearance.Labels)) {
        return first;
    }
    // The finger points with the top of its square: that point stays in the target, and the square on the screen.
    const Rect screen = Rect::FromCorners(-rootSize / 2.0f, rootSize / 2.0f);
    constexpr std::array<float, 9> across{0.5f, 0.375f, 0.625f, 0.25f, 0.75f, 0.125f, 0.875f, 0.05f, 0.95f};
    constexpr std::array<float, 5> up{0.5f, 0.25f, 0.75f, 0.1f, 0.9f};
    std::optional<Vector2> best;
    float bestDistance = 0;
    for (const float y : up) {
        for (const float x : across) {
            const Vector2 centre = target.PointAt({x, y}) - Vector2(0, size.y / 2);
            const Rect placed = square(centre);
            const bool onScreen = placed.Min().x >= screen.Min().x && placed.Min().y >= screen.Min().y &&
                                  placed.Max().x <= screen.Max().x && placed.Max().y <= screen.Max().y;
            if (!onScreen || CoversAny(placed, clearance.Labels)) {
                continue;
            }
            const float distance = glm::length(centre - first);
            if (!best || distance < bestDistance) {
                best = centre;
                bestDistance = distance;
            }
        }
    }
    return best.value_or(first);
}

Vector2 GetDescriptionAnchoredPosition(DescriptionAnchor anchor, const Rect& target) {
    const Vector2 c = target.Center();
    const Vector2 e = target.Size() / 2.0f;
    const float d = DescriptionOffset;
    switch (anchor) {
    case DescriptionAnchor::UpperLeft:
        return {c.x + e.x + d, c.y - e.y - d};
    case DescriptionAnchor::UpperCenter:
        return {c.x, c.y - e.y - d};
    case DescriptionAnchor::UpperRight:
        return {c.x - e.x - d, c.y - e.y - d};
    case DescriptionAnchor::MiddleLeft:
        return {c.x + e.x + d, c.y};
    case DescriptionAnchor::MiddleRight:
        return {c.x - e.x - d, c.y};
    case DescriptionAnchor::LowerLeft:
        return {c.x + e.x + d, c.y + e.y + d};
    case DescriptionAnchor::LowerCenter:
        return {c.x, c.y + e.y + d};
    case DescriptionAnchor::LowerRight:
        return {c.x - e.x - d, c.y + e.y + d};
    case DescriptionAnchor::None:
        break;
    }
    return c;
}

Vector2 GetAnchorPoint(DescriptionAnchor anchor) {
    switch (anchor) {
    case DescriptionAnchor::UpperLeft:
        return {0, 1};
    case DescriptionAnchor::UpperCenter:
        return {0.5f, 1};
    case DescriptionAnchor::UpperRight:
        return {1, 1};
    case DescriptionAnchor::MiddleLeft:
        return {0, 0.5f};
    case DescriptionAnchor::MiddleRight:
        return {1, 0.5f};
    case DescriptionAnchor::LowerLeft:
        return {0, 0};
    case DescriptionAnchor::LowerCenter:
        return {0.5f, 0};
    case DescriptionAnchor::LowerRight:
        return {1, 0};
    case DescriptionAnchor::None:
        break;
    }
    return {0.5f, 0.5f};
}

bool TryGetArrowSizeAndRotation(const Vector2& /*position*/, DescriptionAnchor anchor, Vector2& size, float& rotation) {
    struct Arrow {
        Vector2 Size;
        float Rotation;
    };
    const auto pick = [&]() -> std::optional<Arrow> {
        switch (anchor) {
        case DescriptionAnchor::UpperLeft:
            return Arrow{CornerArrowScale, 135};
        case DescriptionAnchor::UpperCenter:
            return Arrow{SideArrowScale, 90};
        case DescriptionAnchor::UpperRight:
            return Arrow{CornerArrowScale, 45};
        case DescriptionAnchor::MiddleLeft:
            return Arrow{SideArrowScale, 180};
        case DescriptionAnchor::MiddleRight:
            return Arrow{SideArrowScale, 0};
        case DescriptionAnchor::LowerLeft:
            return Arrow{CornerArrowScale, -135};
        case DescriptionAnchor::LowerCenter:
            return Arrow{SideArrowScale, -90};
        case DescriptionAnchor::LowerRight:
            return Arrow{CornerArrowScale, -45};
        case DescriptionAnchor::None:
            break;
        }
        return std::nullopt;
    };
    const std::optional<Arrow> arrow = pick();
    size = arrow ? arrow->Size : Vector2{};
    rotation = arrow ? arrow->Rotation : 0;
    return arrow.has_value();
}

} // namespace Orvane::Client::Tutorial::TutorialUIUtils
