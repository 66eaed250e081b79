/*
 * Measures shown item tiles on the screen and reports in words what hides their pictures. Both
 * searches go through the tiles below a root, take the child called Icon as the picture, and
 * compare its rectangle with those of the badges. One looks at tiles of any size and at the top
 * row alone; the other looks at small tiles, at more marks, and at the picture's share of the
 * tile. An empty result means that nothing was found.
 */
#include "support/item_screens/item_badges.h"

#include <algorithm>

#include <fmt/format.h>

#include "client/item_widgets/item_preview.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "support/canvas/player.h"

namespace Orvane::Testing {

namespace {

// Where a shown badge lies on the screen: a text by its letters, for its rectangle spans the whole tile.
Rect ShownBadge(const SceneObject& badge) {
    // A hidden badge, like a text without letters further down, gives an empty rectangle, since
    // there is nothing to see that could cover a picture.
    if (!badge.IsActiveInHierarchy()) {
        return {};
    }
    if (const Handle<Canvas::Text> text = badge.GetComponent<Canvas::Text>()) {
        return text->GetText().empty() ? Rect() : Player::ScreenInkOf(*text);
    }
    return Player::ScreenRectOf(badge);
}

// The marks of a tile, each star and stat icon on its own.
std::vector<Handle<SceneObject>> MarksOf(const SceneObject& tile) {
    std::vector<Handle<SceneObject>> marks;
    for (const char* path : {"Level/Text", "Tier/Badge", "Type/Mark", "Lock/Mark", "Durability/Bar"}) {
        if (const Handle<SceneObject> mark = tile.FindChild(path)) {
            marks.push_back(mark);
        }
    }
    // The children are taken one by one, because the row's own rectangle could also span the gaps
    // between them.
    for (const char* row : {"Rank/Stars", "Stats/Icons"}) {
        if (const Handle<SceneObject> marksInRow = tile.FindChild(row)) {
            for (const Ref<SceneObject>& mark : marksInRow->Children()) {
                marks.emplace_back(mark.Get());
            }
        }
    }
    return marks;
}

} // namespace

std::vector<std::string> FindCrowdedSmallTiles(const SceneObject& root, float smallerThan, float share) {
    std::vector<std::string> faults;
    for (const Handle<Client::ItemWidgets::ItemPreviewUIComponent>& tile :
         root.GetComponentsInChildren<Client::ItemWidgets::ItemPreviewUIComponent>()) {
        const Handle<SceneObject> picture = tile->Owner().FindChild("Icon");
        // A tile without a shown picture has nothing that could be covered, so it is passed over
        // and not reported.
        if (!tile->Owner().IsActiveInHierarchy() || !picture || !picture->IsActiveInHierarchy()) {
            continue;
        }
        const Rect whole = Player::ScreenRectOf(tile->Owner());
        const Rect drawn = Player::ScreenRectOf(*picture);
        // Turns screen lengths back into the tile's own units. A tile 80 units wide that takes 160
        // by 120 on the screen has a scale of 0.5, so its shorter side counts as 60 units. A tile
        // exactly `smallerThan` across is not small.
        const float scale = Canvas::RectTransform::Of(tile->Owner())->Width() / whole.Width;
        if (std::min(whole.Width, whole.Height) * scale >= smallerThan) {
            continue;
        }
        // Compares areas, not widths, and `share` is a fraction from 0 to 1. A picture of 50 by 50
        // in a tile of 100 by 80 takes 2500 / 8000 = 0.3125, which falls below a share of 0.4 and
        // is reported as 31 %.
        const float taken = drawn.Width * drawn.Height / (whole.Width * whole.Height);
        if (taken < share) {
            faults.push_back(fmt::format("{0} takes {1:.0f} % of its tile", picture->Path(), taken * 100));
        }
        // Runs whether or not the picture was too small, so one tile can add several lines.
        for (const Handle<SceneObject>& mark : MarksOf(tile->Owner())) {
            if (ShownBadge(*mark).Overlaps(drawn)) {
                faults.push_back(fmt::format("{0} covers {1}", mark->Path(), picture->Path()));
            }
        }
    }
    return faults;
}

std::vector<std::string> FindBadgesOverPictures(const SceneObject& root) {
    std::vector<std::string> covered;
    for (const Handle<Client::ItemWidgets::ItemPreviewUIComponent>& tile :
         root.GetComponentsInChildren<Client::ItemWidgets::ItemPreviewUIComponent>()) {
        const Handle<SceneObject> picture = tile->Owner().FindChild("Icon");
        if (!tile->Owner().IsActiveInHierarchy() || !picture || !picture->IsActiveInHierarchy()) {
            continue;
        }
        const Rect drawn = Player::ScreenRectOf(*picture);
        // Unlike the result of `MarksOf()`, this list can hold null handles for a missing level or
        // tier, which is why the loop below tests each badge first.
        std::vector<Handle<SceneObject>> badges{tile->Owner().FindChild("Level/Text"),
                                                tile->Owner().FindChild("Tier/Badge")};
        if (const Handle<SceneObject> stars = tile->Owner().FindChild("Rank/Stars")) {
            for (const Ref<SceneObject>& star : stars->Children()) {
                badges.emplace_back(star.Get());
            }
        }
        for (const Handle<SceneObject>& badge : badges) {
            if (badge && ShownBadge(*badge).Overlaps(drawn)) {
                covered.push_back(fmt::format("{0} covers {1}", badge->Path(), picture->Path()));
            }
        }
    }
    return covered;
}

} // namespace Orvane::Testing
