#include "battle/render/hud/chat/unit_chat_bubbles.h"

#include <algorithm>
#include <span>

#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "core/store/store.h"
#include "platform/base/time/time_span.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/shown_box.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Battle {

void UnitMessageUIComponent::Hide() {
    internalState.IsActive = false;
    heldSince.reset();
    if (viewToggler) {
        viewToggler->ForceSetVisible(false);
    }
}

// A unit that has said nothing shows no empty bubble.
void UnitMessageUIComponent::OnStateChanges() {
    if (!currentState.TimeProvider) {
        return;
    }
    const DateTime now = currentState.TimeProvider->Current();
    internalState.DisableTime = now + TimeSpan::FromSeconds(currentState.ShowDuration);
    internalState.IsActive = !currentState.MessageText.empty();
    if (heldSince) {
        heldSince = now;
    }
}

void UnitMessageUIComponent::Hold(bool held) {
    if (held == IsHeld()) {
        return;
    }
    if (!currentState.TimeProvider) {
        return;
    }
    const DateTime now = currentState.TimeProvider->Current();
    if (held) {
        heldSince = now;
        return;
    }
    internalState.DisableTime += now - *heldSince;
    heldSince.reset();
}

void UnitMessageUIComponent::PointAt(std::optional<Rect> speaker) {
    bool down = false;
    bool up = false;
    Vector2 at{};
    const Canvas::RectTransform* view = viewToggler ? Canvas::RectTransform::Of(viewToggler->Owner()) : nullptr;
    const Handle<SceneObject>& either = tailDown ? tailDown : tailUp;
    const Canvas::RectTransform* tail = either ? Canvas::RectTransform::Of(*either) : nullptr;
    if (speaker && view && tail) {
        const std::optional<Vector2> low = view->ScreenToLocal(speaker->Min());
        const std::optional<Vector2> high = view->ScreenToLocal(speaker->Max());
        if (low && high) {
            const Rect box = view->LocalRect();
            const Vector2 size = tail->Size();
            const float bottom = std::min(low->y, high->y);
            const float top = std::max(low->y, high->y);
            // The tail keeps off the plate's cut corners, as wide again as the tail is high.
            const float inset = size.x / 2 + size.y;
            const float middle = (low->x + high->x) / 2;
            at.x = box.Width > 2 * inset ? std::clamp(middle, box.X + inset, box.X + box.Width - inset) - box.Center().x
                                         : 0.0f;
            // Only where the tail has room between them: a bubble that stands right over the name, as a
            // character's over its own plate, is read by it without.
            down = top <= box.Y - size.y;
            up = !down && bottom >= box.Y + box.Height + size.y;
            at.y = down ? box.Y - size.y / 2 - box.Center().y : box.Y + box.Height + size.y / 2 - box.Center().y;
        }
    }
    for (const auto& [shown, object] : {std::pair{down, &tailDown}, std::pair{up, &tailUp}}) {
        if (!*object) {
            continue;
        }
        if (shown) {
            if (Canvas::RectTransform* rect = Canvas::RectTransform::Of(**object); rect) {
                rect->SetAnchoredPosition(at);
            }
        }
        if ((*object)->IsActiveSelf() != shown) {
            (*object)->SetActive(shown);
        }
    }
}

float UnitMessageUIComponent::TailLength() const {
    const Canvas::RectTransform* tail = tailUp ? Canvas::RectTransform::Of(*tailUp) : nullptr;
    if (!tail) {
        return 0;
    }
    const Rect local = tail->LocalRect();
    const float high = std::abs(tail->LocalToScreen(local.Max()).y - tail->LocalToScreen(local.Min()).y);
    return high + 2;
}

void UnitMessageUIComponent::OnRender() {
    if (messageText) {
        messageText->SetLiteral(currentState.MessageText);
    }
    if (viewToggler) {
        viewToggler->SetVisible(internalState.IsActive);
    }
}

void UnitMessageUIComponent::OnFrame() {
    if (internalState.IsActive && !heldSince && currentState.TimeProvider &&
        !(currentState.TimeProvider->Current() < internalState.DisableTime)) {
        UpdateInternalState()->IsActive = false;
    }
}

// Settings that are not exactly one entry give the bubble no show time, and it stays off. Failing here would fail
// whoever defined the unit's id in its group, and with it the ids of the units after it.
void UnitMessageRootUIComponent::OnDefined() {
    internalState.ChatVisualEntry = chatVisualRegistry->Count() == 1 ? &chatVisualRegistry->GetSingleton() : nullptr;
}

void UnitMessageRootUIComponent::OnStateChanges() {
    static const UnitMessageState DefaultMessage;
    if (!messageComponent || !internalState.ChatVisualEntry) {
        return;
    }
    const UnitMessageState* found =
        currentState.UnitsMessageState ? currentState.UnitsMessageState->LastMessages.Find(*networkObjectId) : nullptr;
    const UnitMessageState& message = found ? *found : DefaultMessage;
    UI::UpdateComponent(messageComponent, {.MessageText = message.Text,
                                           .ShowDuration = internalState.ChatVisualEntry->UnitMessageShowDuration,
                                           .Revision = message.Time.Ticks(),
                                           .TimeProvider = Handle<Core::ITimeProvider>(timeProvider)});
}

void ClearUnitMessageStateController::OnDisabled() {
    if (store) {
        store->Dispatch(InitializeState::Of<UnitsMessageState>());
    }
}

void UnitMessageClearance::OnLateFrame() {
    Canvas::RectTransform* holder = place.Holder(Owner());
    if (!holder) {
        return;
    }
    float wanted = 0;
    if (const std::optional<UI::RestingBox> resting = place.Resting(parts)) {
        UI::LabelKeepOut::ShownRects(panels);
        const Rect words = Canvas::ShownBoxOnScreen(keepsOff);
        if (!words.IsEmpty()) {
            if (const float up = RiseOver(resting->Box, words); up > 0) {
                Slide(*holder, up / resting->PixelsPerUnit);
                return;
            }
            panels.push_back(words);
        }
        const std::size_t screens = panels.size();
        // Nor does it come to rest on the player's own figure, where the bar brought it down onto the head: it goes
        // on down past the feet.
        const Rect figure = ShownOwnUnitFigureBox();
        if (!figure.IsEmpty()) {
            panels.push_back(figure);
        }
        // The bar and name of the widget that the bubble floats with are in its way too, so that sliding down from
        // under a panel it never covers them: it goes on below them instead.
        if (!footprint) {
            footprint = GetComponentInParents<UnitWidgetFootprint>();
        }
        const Rect own = footprint ? ShownBoxOnScreen(*footprint) : Rect();
        if (!own.IsEmpty()) {
            panels.push_back(own);
        }
        // Gone down past the figure, the words come to the arrow at the player's feet that points the way, which
        // every label over the world keeps off where it has room; the first to give way where there is none.
        UI::AddShownWayMarks(panels);
        // Where that leaves it no room down to the foot of the screen, it stays off the screen's panels all the same:
        // it may come to lie on its own bar, and then on the figure, rather than stay under the HUD's buttons. At 1920
        // with the pass's button at the head of the top row and the notice of a gift under the player's feet, the
        // player's line had no room between the row and the bar, nor past the notice, and stayed under the buttons.
        float down = UI::DownOutFrom(resting->Box, panels, gap);
        for (std::size_t kept = panels.size(); down == 0 && kept > screens; --kept) {
            if (!std::ranges::any_of(std::span<const Rect>(panels).first(kept),
                                     [&](const Rect& panel) { return resting->Box.Overlaps(panel); })) {
                break;
            }
            down = UI::DownOutFrom(resting->Box, std::span<const Rect>(panels).first(kept - 1), gap);
        }
        wanted = -down / resting->PixelsPerUnit;
    }
    Slide(*holder, wanted);
}

// Wherever the bubble goes, its tail points at the bar and name that tell whose it is: down at them from over them,
// up at them once it has slid down past them.
void UnitMessageClearance::Slide(Canvas::RectTransform& holder, float wanted) {
    place.SlideTo(holder, wanted);
    if (!call) {
        return;
    }
    if (!footprint) {
        footprint = GetComponentInParents<UnitWidgetFootprint>();
    }
    const Rect own = footprint ? ShownBoxOnScreen(*footprint) : Rect();
    call->PointAt(own.IsEmpty() ? std::nullopt : std::optional(own));
}

// How far the words must rise to stand clear over `words`; 0 where they do not lie on them, or where the risen words
// would lie under a panel or leave the top of the screen.
float UnitMessageClearance::RiseOver(const Rect& resting, const Rect& words) const {
    if (!resting.Overlaps(words)) {
        return 0;
    }
    const float up = words.Y + words.Height + gap - resting.Y;
    const Rect risen{resting.X, resting.Y + up, resting.Width, resting.Height};
    if (risen.Y + risen.Height > static_cast<float>(Render::Screen::Size().y)) {
        return 0;
    }
    return std::ranges::any_of(panels, [&](const Rect& panel) { return risen.Overlaps(panel); }) ? 0 : up;
}

} // namespace Orvane::Battle

ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitMessageUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitMessageRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitMessageClearance)
ORVANE_DESCRIBE_HERE(Orvane::Battle::ClearUnitMessageStateController)

ORVANE_DESCRIBE_HERE(Orvane::Battle::ChatVisualRegistry::Entry)
