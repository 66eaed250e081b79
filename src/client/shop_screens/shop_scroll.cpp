#include "client/shop_screens/shop_scroll.h"

#include "client/shop_screens/shop_sections.h"
#include "platform/base/clock.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "ui/scroll/scroll_rect_extension.h"

namespace Orvane::Client::ShopScreens {

using UI::ScrollRectExtension::GetHorizontalNormalizedPositionToFocusItem;
using UI::ScrollRectExtension::SnapPosition;

void ShopScrollUIComponent::OnCreate() {
    sectionsMap.reserve(8);
    scroll->OnScrolled.Subscribe(this, &ShopScrollUIComponent::OnScrolled);
}

void ShopScrollUIComponent::OnEnabled() {
    forceSnap = true;
    UpdateLimits();
}

void ShopScrollUIComponent::OnStateChanges() {
    if (!scroll || !scroll->IsSwitchedOn()) {
        return;
    }
    // A glide ends on the section it was moving to, and measures the sections again at its end when they changed.
    if (isSnapping) {
        return;
    }
    if (currentSectionId != currentState.SelectedSectionId) {
        scroll->StopMovement();
        StopAllRoutines();
        UpdateLimits();
        return;
    }
    // The section that the user's scrolling reached comes back as the selected one, and moves nothing; changed
    // sections are measured again without stopping the player's fling.
    if (!isUpdatingLimits && !IsMeasured()) {
        UpdateLimits();
    }
}

bool ShopScrollUIComponent::IsMeasured() const {
    return measuredSections == currentState.Sections && measuredOffers == currentState.Offers;
}

Routine ShopScrollUIComponent::UpdateLimits() {
    isUpdatingLimits = true;
    Canvas::Layout::Rebuild(layoutRect ? *layoutRect : sections->GetRect());
    for (int frame = 0; frame < UI_REBUILD_FRAMES; ++frame) {
        co_await NextFrame();
    }
    isUpdatingLimits = false;
    RebuildSectionsMap();
    if (currentSectionId != currentState.SelectedSectionId) {
        currentSectionId = currentState.SelectedSectionId;
        if (FindSection(currentSectionId)) {
            if (forceSnap) {
                JumpTo(currentSectionId);
            } else {
                SmoothScrollTo(currentSectionId);
            }
        }
    }
    forceSnap = false;
    marginPixels = marginOffset * scroll->Viewport().Width();
    UpdateVisibility();
}

// Each section owns the positions from the one at which the section before it leaves the middle of the view to the
// one at which it leaves itself.
void ShopScrollUIComponent::RebuildSectionsMap() {
    if (!IsMeasured()) {
        measuredSections = currentState.Sections;
        measuredOffers = currentState.Offers;
    }
    sectionsMap.clear();
    const int count = sections->Count();
    for (int index = 0; index < count; ++index) {
        ShopSectionUIComponent& section = sections->Section(index);
        const Core::ConfigId id = section.SectionId();
        const Core::ConfigId previous = index > 0 ? sections->Section(index - 1).SectionId() : id;
        const Core::ConfigId next = index < count - 1 ? sections->Section(index + 1).SectionId() : id;
        const float right =
            GetHorizontalNormalizedPositionToFocusItem(*scroll, section.RootRect(), SnapPosition::Max, 0.5f);
        const float left = sectionsMap.empty() ? 0 : sectionsMap.back().FocusLimitRight;
        sectionsMap.push_back({id, &section, previous, next, right, left});
    }
}

const ShopScrollUIComponent::SectionData* ShopScrollUIComponent::FindSection(Core::ConfigId id) const {
    for (const SectionData& section : sectionsMap) {
        if (section.Id == id) {
            return &section;
        }
    }
    return nullptr;
}

float ShopScrollUIComponent::SnapTarget(const SectionData& section) const {
    return GetHorizontalNormalizedPositionToFocusItem(*scroll, section.ShopSection->RootRect(), SnapPosition::Min,
                                                      scrollSnapOffset);
}

// The scroll view stays switched on while it glides, since a switched-off view neither moves its content nor reports
// it; its own movement is held at rest instead, and the tab does not follow until the glide ends.
Routine ShopScrollUIComponent::SmoothScrollTo(Core::ConfigId id) {
    isSnapping = true;
    scroll->StopMovement();
    const SectionData* section = FindSection(id);
    const float target = section ? SnapTarget(*section) : scroll->NormalizedPosition().x;
    const float start = scroll->NormalizedPosition().x;
    float elapsed = 0;
    while (elapsed < scrollTime) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        const float progress = scrollTime > 0 ? Min(elapsed / scrollTime, 1.0f) : 1.0f;
        scroll->SetNormalizedPosition(Canvas::Horizontal, start + (target - start) * progress);
        scroll->StopMovement();
    }
    scroll->SetNormalizedPosition(Canvas::Horizontal, target);
    EndSnap();
}

Routine ShopScrollUIComponent::JumpTo(Core::ConfigId id) {
    isSnapping = true;
    scroll->StopMovement();
    Canvas::Layout::Rebuild(layoutRect ? *layoutRect : sections->GetRect());
    co_await NextFrame();
    if (const SectionData* section = FindSection(id)) {
        scroll->SetNormalizedPosition(Canvas::Horizontal, SnapTarget(*section));
    }
    co_await NextFrame();
    EndSnap();
}

void ShopScrollUIComponent::EndSnap() {
    scroll->StopMovement();
    isSnapping = false;
    if (IsMeasured()) {
        UpdateVisibility();
    } else {
        UpdateLimits();
    }
}

void ShopScrollUIComponent::OnScrolled(const Vector2& position) {
    UpdateVisibility();
    if (isSnapping) {
        return;
    }
    const SectionData* current = FindSection(currentSectionId);
    if (!current) {
        return;
    }
    Core::ConfigId candidate = currentSectionId;
    if (position.x > current->FocusLimitRight) {
        candidate = current->NextSectionId;
    } else if (position.x < current->FocusLimitLeft) {
        candidate = current->PreviousSectionId;
    }
    if (candidate == currentSectionId) {
        return;
    }
    currentSectionId = candidate;
    if (currentSectionId != currentState.SelectedSectionId) {
        currentState.OnTabChanged(currentSectionId);
    }
}

void ShopScrollUIComponent::UpdateVisibility() {
    const Canvas::RectTransform& content = *scroll->Content();
    const float viewportWidth = scroll->Viewport().Width();
    const float left = (content.Width() - viewportWidth) * scroll->NormalizedPosition().x;
    const float windowLeft = left - marginPixels;
    const float windowRight = left + viewportWidth + marginPixels;
    const float contentLeft = content.LocalRect().X;
    // Every section gives back what left the view before any takes cards for what came in, so that a card of the
    // same view can go back to the offer it showed, whichever section that lies in.
    for (const bool putAway : {true, false}) {
        for (const SectionData& data : sectionsMap) {
            if (!data.ShopSection) {
                continue;
            }
            ShopSectionUIComponent& section = *data.ShopSection;
            const Rect bounds = section.RootRect().BoundsIn(content);
            const float width = bounds.Width;
            const float sectionLeft = bounds.X - contentLeft;
            const bool outside = sectionLeft >= windowRight || sectionLeft + width <= windowLeft;
            const float start = outside ? 0 : Max(0.0f, Max(sectionLeft, windowLeft) - sectionLeft);
            const float end = outside ? 0 : Min(width, Min(windowRight, sectionLeft + width) - sectionLeft);
            if (putAway) {
                section.PutAwayHidden(start < end, start, end);
            } else {
                section.UpdateContentVisibility(start < end, start, end);
            }
        }
    }
}

} // namespace Orvane::Client::ShopScreens
