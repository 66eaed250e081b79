/*
 * Turns a request into a flight: a pooled view with a start, a target and a bend that are fixed
 * when the request arrives. Each late frame moves the flights along their curves and returns
 * finished views to the pool. Init has to run before the first request, since it sets up the pool.
 */
#include "ui/fly/fly_ui_elements.h"

#include "platform/base/clock.h"
#include "platform/base/collections/list.h"
#include "platform/base/random/random.h"
#include "platform/base/types/type_of.h"
#include "platform/content/instantiate.h"

namespace Orvane::UI {

void FlyUIElementsController::Init() {
    using View = Handle<FlyUIElement>;
    pool = ObjectPool<View>({.Create = [this] { return Instantiate(*template_, rootRect); },
                             .OnGet = [](View& view) { view->Owner().SetActive(true); },
                             .OnRelease = [](View& view) { view->Owner().SetActive(false); },
                             .OnDestroy = [](View& view) { view->Owner().Destroy(); },
                             .MaxIdle = MaxPoolSize});
}

Vector2 FlyUIElementsController::PositionOf(const Canvas::RectTransform& rect) const {
    // Goes by way of the screen, as the two rectangles may lie under different parents; if the
    // point can't be mapped back, the origin stands in.
    return rootRect->ScreenToLocal(rect.LocalToScreen({})).value_or(Vector2());
}

void FlyUIElementsController::OnRequest(const FlyUIElementRequest& request) {
    const Vector2 start = PositionOf(*request.StartRect);
    const Vector2 target = PositionOf(*request.TargetRect);
    const Vector2 way = target - start;
    // At right angles to the way and at most as long, on either side. From (0, 0) to (100, 0),
    // with both multipliers at 0.5, MidPosition is (50, y) with y between -50 and 50.
    const Vector2 aside = Vector2(-way.y, way.x) * (1 - 2 * Random::Shared().NextFloat());

    const Handle<FlyUIElement> view = pool.Get();
    view->UpdateElement(request.Icon);
    view->GetRectTransform().SetLocalPosition(Vector3(start, 0));
    activeElements.push_back({.StartPosition = start,
                              .TargetPosition = target,
                              .Duration = request.Duration,
                              .MidPosition = start + way * magnitudeMultiplier + aside * midPointMultiplier,
                              .View = view});
}

void FlyUIElementsController::OnLateFrame() {
    // Runs backwards so that a removal does not shift the flights still to be visited.
    for (int index = CountOf(activeElements) - 1; index >= 0; --index) {
        FlyElementProgress& flight = At(activeElements, index);
        Advance(flight);
        if (flight.Progress >= 1) {
            pool.Release(flight.View);
            RemoveAt(activeElements, index);
        }
    }
}

// A cubic curve whose two inner control points are the same.
void FlyUIElementsController::Advance(FlyElementProgress& flight) const {
    // Without a positive duration the flight ends in its first step.
    flight.Progress += flight.Duration > 0 ? Clock::DeltaTime() / flight.Duration : 1;
    const float t = flyCurve.Evaluate(flight.Progress);
    const float u = 1 - t;
    // With equal inner points, 3uut + 3utt shrinks to 3ut, because u + t is 1.
    const Vector2 place =
        u * u * u * flight.StartPosition + 3 * u * t * flight.MidPosition + t * t * t * flight.TargetPosition;
    Canvas::RectTransform& rect = flight.View->GetRectTransform();
    rect.SetLocalPosition(Vector3(place, 0));
    rect.SetLocalScale(Vector3(sizeCurve.Evaluate(flight.Progress)));
}

void TestFlyElement::OnFrame() {
    if (!isActive || Clock::Time() < nextTime) {
        return;
    }
    // Counts from the last due time, not from the clock, so a late frame does not push back later
    // bursts.
    nextTime += delay;
    for (int index = 0; index < burst; ++index) {
        const AssetReference& icon = At(icons, Random::Shared().Next(CountOf(icons)));
        Send(FlyUIElementRequest::WithValue(pos1, pos2, icon, duration + additionalLength * static_cast<float>(index)));
    }
}

} // namespace Orvane::UI

ORVANE_DESCRIBE_HERE(Orvane::UI::FlyUIElement)
ORVANE_DESCRIBE_HERE(Orvane::UI::FlyUIElementsController)
ORVANE_DESCRIBE_HERE(Orvane::UI::TestFlyElement)
