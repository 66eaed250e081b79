#include "support/item_screens/item_badges.h"

#include <fmt/format.h>

#include "client/item_widgets/item_preview.h"
#include "platform/canvas/text.h"
#include "support/canvas/player.h"

namespace Orvane::Testing {

namespace {

// Where a shown badge lies on the screen: a text by its letters, for its rectangle spans the whole tile.
Rect ShownBadge(const SceneObject& badge) {
    if (!badge.IsActiveInHierarchy()) {
        return {};
    }
    if (const Handle<Canvas::Text> text = badge.GetComponent<Canvas::Text>()) {
        return text->GetText().empty() ? Rect() : Player::ScreenInkOf(*text);
    }
    return Player::ScreenRectOf(badge);
}

} // namespace

std::vector<std::string> FindBadgesOverPictures(const SceneObject& root) {
    std::vector<std::string> covered;
    for (const Handle<Client::ItemWidgets::ItemPreviewUIComponent>& tile :
         root.GetComponentsInChildren<Client::ItemWidgets::ItemPreviewUIComponent>()) {
        const Handle<SceneObject> picture = tile->Owner().FindChild("Icon");
        if (!tile->Owner().IsActiveInHierarchy() || !picture || !picture->IsActiveInHierarchy()) {
            continue;
        }
        const Rect drawn = Player::ScreenRectOf(*picture);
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
