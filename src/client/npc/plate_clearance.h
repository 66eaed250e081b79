#pragma once

#include <optional>
#include <span>
#include <vector>

#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "platform/base/math/rect.h"
#include "platform/base/math/vector.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/scene/component.h"
#include "ui/layout/figure_keep_out.h"

namespace Orvane::Client::Npc {

// Keeps a character's name plate and speech bubble readable while the character is in view, or while they would stand
// partly on the screen, or while they stand just beyond its top: while they would lie under a screen's panel
// (UI::LabelKeepOut), over the player's own bar or figure, over the face of a character who speaks (UI::FigureKeepOut),
// over the plate of a nearer character or beyond the screen's top or side edges, the canvas that holds them slides the
// shortest way down or sideways clear, and comes back to its place over the character once nothing is in its way. The
// names and bars over units rise clear of the plates where they were placed (UI::PlacedPlates). A price over an object
// (`keepsOffPricePanels`) keeps off the panels of UI::PriceKeepOut too, such as the target panel, and goes as far as it
// takes to be clear. The plate of another thing with no figure, as a chest's or a station's, moves no farther than
// `reach` from where it rests over its thing and keeps off the units' bars and names where they stand; where it finds
// no place that near, it waits unseen until one is free.
//
// A character's labels never lie across its own `figure`, nor over another character's, and never stand farther from
// their own figure than `reach`, where they would be read as another's: brought down from under a panel over the head,
// they go beside the panel or on down past the feet, the shorter way. Where it has any other place, a plate stands no
// nearer the player's figure than its own, where it would be read as the player's name. A call standing
// alone stays over or under its figure, overlapping it across, where its tail points at it. Where plate and bubble find
// no such place together, the plate gives way (it fades out) so that the bubble's `call` stands by the figure alone;
// where the call finds none either, it waits unseen, its show time held, and the plate stands alone if it can, drawn
// smaller where it has no room whole. Each
// comes back the first frame a place is free. All the plates shown are laid out together once a frame, the lowest on
// the screen, which stands nearest, first; where that leaves plates waiting, they are laid out first once more, and
// that layout is kept where it shows more names. This lays the labels out, in that order, and shows or hides them; the
// place each label takes is found by FindClearPlace (client/npc/clear_place.h).
class NpcPlateClearance final : public Component {
public:
    // What of the character's labels takes room on the screen while it is shown.
    std::span<const Handle<SceneObject>> Parts() const { return parts; }
    // Where on the screen the labels stood this frame before they made way: over their character or thing.
    const Rect& RestingBox() const { return restingBox; }

    // Runs once a frame after every OnLateFrame, so that each plate is measured as it is drawn: a chest's plate is
    // turned to the camera and scaled there, and laid out before that, it was drawn where the layout never looked.
    static void LayOutAll();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    // Where the plate would rest on the screen without its shift; false when it is not laid out, as when nothing of
    // it is shown or it is out of view.
    bool Measure();
    // Moves the canvas to the shortest place clear of `obstacles`, or back to its place when the plate is not laid
    // out; the box of what is seen there is added to `obstacles`. `figures` are those of all the characters.
    // `panels` are the screen's: a character's plate stands over, under or beside none of them nearer it than its own
    // figure, and nearer its figure than `ownBar`, the player's, and the other characters' figures.
    void Place(bool laidOut, std::vector<Rect>& obstacles, std::span<const Rect> pricePanels,
               std::span<const Rect> figures, std::span<const Rect> panels, const Rect& ownBar);
    // A character's labels: the shortest place near its figure for as much of them as can be seen, the call first.
    // The plate stands over, under or beside no panel nearer it than its figure, and nearer its figure than any of
    // `rivals`; the call alone stands over or under the figure, overlapping it across.
    std::optional<Vector2> PlaceByTheFigure(const Rect& own, std::span<const Rect> obstacles,
                                            std::span<const Rect> panels, std::span<const Rect> rivals);
    // Points the call's tail at what tells whose it is, where it stands now: the plate while it is seen, else the
    // figure, else the character's feet, which may stand beyond the top of the screen while the call is held under it.
    void PointTheCall();
    // Draws the plate's parts at `share` of their size, about their middles.
    void DrawPlateAt(float share);
    // Fades the plate and the call as `plateSeen` and `callSeen` say, and holds the call's time while it is unseen.
    void Show(bool plateSeen, bool callSeen);
    // Whether the part belongs to the speech bubble.
    bool IsOfTheCall(const SceneObject& part) const;
    // The box on the screen around the parts that are shown, of the plate, of the call or both; empty when none is.
    // The quest's mark over the plate, while it is shown, is of the plate.
    Rect ShownBox(bool ofThePlate = true, bool ofTheCall = true, bool withTheMark = true);
    // Whether the character's quest mark is shown now.
    bool IsMarkShown() const;
    // Sets the mark with the middle of its foot at that point of the screen, moved along the view from its place.
    void PlaceTheMarkAt(const Vector2& foot);
    // A gap over the plate where it stands now.
    void PlaceTheMarkOverThePlate();
    // Where the plate gives way or waits for a place, the mark stands in its stead, as near the figure as it finds a
    // place clear of `obstacles`, and is added to them; otherwise it stays over the plate wherever that has gone.
    void PlaceTheMarkInThePlatesStead(std::vector<Rect>& obstacles, std::span<const Rect> panels);
    // A place for the mark by a plate that stands at `plate` without it, clear of `obstacles`.
    std::optional<Rect> FreePlaceForTheMarkBy(const Rect& plate, std::span<const Rect> obstacles) const;
    // Whether the character's feet are in view, or beyond the top edge by no more than the height of its labels
    // at rest, as for one who stands at the top of the view: those are brought down under the edge, so that a call of
    // the character is read. A label of one farther out of view stays where it is, unless it would stand partly on the
    // screen at its place.
    bool IsNearTheScreen(const Rect& resting) const;
    static bool IsPartlyOnTheScreen(const Rect& resting);
    // In pixels, how far the box at rest must move to lie over none of `obstacles`, over, under or beside none of
    // `panels` nearer it than `by`, and clearly nearer `by` than any of `rivals`, with each of its `pieces` within
    // `farthest` of `by`, and, where `overTheFigure`, over or under it, overlapping it across; nothing when no such
    // place is near. Only where `mayRise` is it moved up. The search is FindClearPlace's, for the labels as they are
    // read now: by the figure as it stands, the plate without its mark, off the player unless the last search allows.
    std::optional<Vector2> Clearance(const Rect& resting, std::span<const Rect> pieces, std::span<const Rect> obstacles,
                                     const Rect& by, float farthest, std::span<const Rect> panels = {},
                                     std::span<const Rect> rivals = {}, bool mayRise = false,
                                     bool overTheFigure = false);

    Handle<Canvas::UICanvas> canvas;
    std::vector<Handle<SceneObject>> parts;
    Handle<UI::FigureKeepOut> figure;
    // The mark shown over the character while a tracked quest points at it, laid out with the plate: it stands over
    // the plate wherever the plate goes, and in its stead where it gives way.
    Handle<UI::FigureKeepOut> mark;
    // The speech bubble among `parts`, whose lines wait while they have no place.
    Handle<Battle::UnitMessageUIComponent> call;
    float gap = 8;
    // The most that lies between the labels and their own figure on the screen, as a share of the screen's height:
    // farther off they would be read as another character's.
    float reach = 0.2f;
    bool keepsOffPricePanels = false;

    std::optional<Vector3> rest;
    // Where the mark is placed, in its holder's space, before it is set over the plate.
    std::optional<Vector3> markRest;
    // The mark's box on the screen at rest this frame, and the plate's own, without the mark.
    Rect markResting;
    Rect plateResting;
    // While a character's labels are placed, the box they are read by at rest: without the mark over the plate.
    Rect readResting;
    // The plate found a place only without its mark over it, which stands apart.
    bool markApart = false;
    // Metres of the world that the canvas stands beside its own place, across the view and up.
    Vector2 shift{};
    // Measured for this frame's layout.
    Rect restingBox;
    Vector2 pixelsPerMetre{};
    Vector2 shiftPixels{};
    // In pixels, how far the labels of a character rest below their place in the world, to stand a gap over the box
    // they keep off.
    Vector2 sunk{};
    // The moves tried by the last search of a clear place.
    std::vector<Vector2> ways;
    std::vector<Rect> ownObstacles;
    std::vector<Rect> rivals;
    // The player's own figure on the screen this frame, by which a character's plate stands no nearer than by its own
    // figure, but in the last search of a place for it.
    Rect playerFigure;
    bool keepsOffThePlayer = true;
    std::vector<Handle<SceneObject>> shownParts;
    // What of the labels is seen after this frame's layout, and where; the parts are faded only when that changes.
    bool isPlateSeen = true;
    // The share of its size that the plate is drawn at: less where it has no room whole.
    float plateScale = 1;
    bool isCallSeen = true;
    Rect seenBox;

    ORVANE_FIELDS(canvas, parts, figure, call, mark, gap, reach, keepsOffPricePanels)
};

} // namespace Orvane::Client::Npc
