#include "client/tutorial/tutorial_ui_utils.h"

#include "platform/canvas/rect_transform.h"

namespace Orvane::Client::Tutorial::TutorialUIUtils {

TutorialUIParamerters GetTutorialParameters(const Canvas::RectTransform& root, const Canvas::RectTransform& target,
                                            const Vector2& descriptionSize, DescriptionPlacement placement) {
    // Bounds in the root's space, moved so that its centre is the origin whatever its pivot.
    Rect bounds = target.BoundsIn(root);
    const Rect rootRect = root.LocalRect();
    bounds.X -= rootRect.Center().x;
    bounds.Y -= rootRect.Center().y;
    return GetTutorialParameters(root.Size(), bounds, descriptionSize, placement);
}

TutorialUIParamerters GetTutorialParameters(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                                            DescriptionPlacement placement) {
    const Vector2 centre = target.Center();
    const Vector2 size = target.Size();
    const DescriptionAnchor anchor = GetAnchor(rootSize, target, descriptionSize, placement);
    const Vector2 position = GetDescriptionAnchoredPosition(anchor, target);
    Vector2 arrowSize{};
    float arrowRotation = 0;
    const bool isArrowActive = TryGetArrowSizeAndRotation(position, anchor, arrowSize, arrowRotation);
    const Vector2 point = GetAnchorPoint(anchor);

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
        .EffectRootAnchoredPosition = {effectX, effectY},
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

DescriptionAnchor GetAnchor(const Vector2& rootSize, const Rect& target, const Vector2& descriptionSize,
                            DescriptionPlacement placement) {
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

    if (above && left && corner) {
        return DescriptionAnchor::LowerRight;
    }
    if (above && right && corner) {
        return DescriptionAnchor::LowerLeft;
    }
    if (below && left && corner) {
        return DescriptionAnchor::UpperRight;
    }
    if (below && right && corner) {
        return DescriptionAnchor::UpperLeft;
    }
    if (left) {
        return DescriptionAnchor::MiddleRight;
    }
    if (right) {
        return DescriptionAnchor::MiddleLeft;
    }
    if (above) {
        return DescriptionAnchor::LowerCenter;
    }
    if (below) {
        return DescriptionAnchor::UpperCenter;
    }
    return DescriptionAnchor::None;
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
