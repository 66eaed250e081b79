#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/scene/component.h"
#include "ui/layout/enabled_list.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::UI {

// A panel of a screen that the labels floating over things of the world keep out from under, such as the HUD's own
// panel, its buttons and its map: a label that would lie under it while it is seen moves out of its way. A hidden
// panel, faded out or with nothing of it switched on, keeps nothing out; a row of buttons keeps out only the buttons
// that are seen.
class LabelKeepOut final : public ListedWhileOn<LabelKeepOut> {
public:
    // The rectangles on the screen, in pixels from the bottom left corner, of the panels seen now; allocates nothing
    // once `rects` has room for them.
    static void ShownRects(std::vector<Rect>& rects);
    // The same but for the panels within `skipped`, such as those of a screen that asks where the others lie.
    static void ShownRectsOutside(const SceneObject& skipped, std::vector<Rect>& rects);
};

// A panel that the price over an object of the world keeps off as well as the LabelKeepOut panels, such as the HUD's
// target panel at the top: the names and bars over units may stand under it, as the target's own does, but a count
// lying on the target's name would be read as the target's. What it keeps out is read as for LabelKeepOut.
class PriceKeepOut final : public ListedWhileOn<PriceKeepOut> {
public:
    // The rectangles on the screen, in pixels from the bottom left corner, of the panels seen now; allocates nothing
    // once `rects` has room for them.
    static void ShownRects(std::vector<Rect>& rects);
};

// Adds the rectangle on the screen, in pixels from the bottom left corner, of what is seen of a panel that keeps
// things out from under it; nothing while none of it is seen.
void AddShownKeepOut(const SceneObject& owner, std::vector<Rect>& rects);

// A control at the foot of the screen that the popups standing over the ground there (PopupRise) rise above while it is
// seen, such as the HUD's interact button, which shows only while something near the player can be used. What it
// keeps out is read as for LabelKeepOut.
class PopupKeepOut final : public ListedWhileOn<PopupKeepOut> {
public:
    // The rectangles on the screen, in pixels from the bottom left corner, of the controls seen now; allocates
    // nothing once `rects` has room for them.
    static void ShownRects(std::vector<Rect>& rects);
};

// Keeps a popup at the foot of the screen at its own place while nothing is in its way, so that it leaves the player's
// unit above it in view. While a PopupKeepOut is seen under it, it slides sideways away from that control, `gap` units
// of its canvas clear, where that leaves it on the screen and off the panels that labels keep out from (LabelKeepOut),
// such as the stick and the followed quests; where it does not, it rises the gap above the control's top. It comes
// back to its place once the control is hidden.
class PopupRise final : public ListedWhileOn<PopupRise> {
public:
    // In units of its canvas, how far beside and above its place the popup stands now.
    Vector2 Shift() const { return shift; }

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void Place();

    float gap = 16;

    std::optional<Vector2> rest;
    Vector2 shift{};
    std::vector<Rect> keepOuts;
    std::vector<Rect> panels;

    ORVANE_FIELDS(gap)
};

// A line at the foot of the screen that the popups standing over the ground there (PopupRise) may come over, such as
// the chat's last line: while a popup is seen over it, the line fades out and lets taps through (its object needs a
// CanvasGroup), and it comes back once the popup has gone or moved off it.
class PopupGivesWay final : public Component {
public:
    bool IsGivingWay() const { return isGivingWay; }

private:
    void OnLateFrame() override;

    bool isGivingWay = false;
    std::vector<Rect> popups;
};

// In pixels, how far a popup resting at `resting` moves to lie over none of `keepOuts`, `gap` clear of them: sideways,
// away from the first one under it, when that leaves it inside `screen` and over none of `panels`; else up.
Vector2 PopupOutFrom(const Rect& resting, std::span<const Rect> keepOuts, std::span<const Rect> panels,
                     const Rect& screen, float gap);

// The boxes on the screen, in pixels from the bottom left corner, where the plates over characters and things were
// placed at the last frame; the names and bars over units rise clear of them as of each other.
std::span<const Rect> PlacedPlates();
void SetPlacedPlates(std::span<const Rect> boxes);

// What lies on the world under the labels over it and must be read through them, placed before every one of them:
// the arrow at the player's feet that points the way, its box on the screen, in pixels from the bottom left corner, as
// it was drawn at the last frame. Every label keeps off it as off a label placed before it, whatever it names: the
// names and bars over units rise clear of it, the player's own among them, and the plates of characters and things
// stand clear of it wherever they have room. Adds nothing while no arrow is shown, or none told where it was drawn at
// the last frame, as once its scene is gone; allocates nothing once `rects` has room.
void AddShownWayMarks(std::vector<Rect>& rects);
void SetShownWayArrow(const Rect& box);

// In pixels, how far a label resting at `resting` must move down to lie under none of `panels`, `gap` clear of the
// last one passed; 0 when that would take it off the bottom of the screen, where it could not be read at all.
float DownOutFrom(const Rect& resting, std::span<const Rect> panels, float gap);

// The same upwards: how far the label must rise to lie under none of `panels`; 0 when that would take it off the top
// of the screen, which stands `top` pixels above the bottom.
float UpOutFrom(const Rect& resting, std::span<const Rect> panels, float gap, float top);

// The same sideways, for a label that can pass neither below nor above, as under a column of controls from the top of
// the screen to its foot: how far, to the left when below 0, it must move to lie under none of `panels`, the shorter
// way that keeps it whole inside `screen`; 0 when neither way does.
float AcrossOutFrom(const Rect& resting, std::span<const Rect> panels, float gap, const Rect& screen);

} // namespace Orvane::UI
