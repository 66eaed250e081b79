#pragma once

#include <vector>

#include "client/shop_screens/shop_section_list.h"
#include "client/shop_screens/shop_tabs.h"
#include "platform/scene/routine.h"
#include "ui/core/shared_list.h"
#include "ui/core/ui_component.h"

namespace Orvane::Canvas {
class ScrollView;
}

namespace Orvane::Client::ShopScreens {

class ShopSectionUIComponent;
class ShopSectionsContainerUIComponent;

struct ShopScrollCurrentState {
    Core::ConfigId SelectedSectionId;
    // What the sections were given: when it changes the sections are measured again where the scroll stands, so that
    // a section that came while the shop was open, or one that a shorter section before it moved into view, gets its
    // cards without waiting for the player to scroll.
    ShopSectionList Sections;
    UI::SharedList<Core::ShopOfferConfigId> Offers;
    SectionClick OnTabChanged;
};

// The one horizontal scroll through all sections. The tab of the section under the middle of the view follows the
// user's scrolling, and a tab chosen elsewhere scrolls to its section: at once on the first showing, smoothly after.
class ShopScrollUIComponent final : public UI::UIComponent<ShopScrollCurrentState> {
public:
    static constexpr int UI_REBUILD_FRAMES = 2;

    Core::ConfigId CurrentSectionId() const { return currentSectionId; }
    bool IsSnapping() const { return isSnapping; }

private:
    struct SectionData {
        Core::ConfigId Id;
        Handle<ShopSectionUIComponent> ShopSection;
        Core::ConfigId PreviousSectionId;
        Core::ConfigId NextSectionId;
        float FocusLimitRight = 0;
        float FocusLimitLeft = 0;
    };

    void OnCreate() override;
    void OnEnabled() override;
    void OnStateChanges() override;
    bool IsMeasured() const;
    Routine UpdateLimits();
    void RebuildSectionsMap();
    const SectionData* FindSection(Core::ConfigId id) const;
    float SnapTarget(const SectionData& section) const;
    Routine SmoothScrollTo(Core::ConfigId id);
    Routine JumpTo(Core::ConfigId id);
    void EndSnap();
    void OnScrolled(const Vector2& position);
    void UpdateVisibility();

    Handle<Canvas::ScrollView> scroll;
    Handle<ShopSectionsContainerUIComponent> sections;
    Handle<Canvas::RectTransform> layoutRect;
    float scrollTime = 0.5f;
    float scrollSnapOffset = 0.024f;
    float marginOffset = 0.15f;

    Core::ConfigId currentSectionId;
    bool isSnapping = false;
    bool forceSnap = false;
    std::vector<SectionData> sectionsMap;
    float marginPixels = 0;
    bool isUpdatingLimits = false;
    ShopSectionList measuredSections;
    UI::SharedList<Core::ShopOfferConfigId> measuredOffers;

    ORVANE_FIELDS(scroll, sections, layoutRect, scrollTime, scrollSnapOffset, marginOffset)
};

} // namespace Orvane::Client::ShopScreens
