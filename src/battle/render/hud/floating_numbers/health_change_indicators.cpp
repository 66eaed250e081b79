/*
 * Turns queued health changes into numbers that fly off units. Late in each frame the controller
 * drains the request singleton, picks a style and colour from who struck whom, takes a view from a
 * keyed pool and has it show the number. The view plans its whole flight first, shifts it off bars
 * and panels, then plays it as one tween whose end hands the view back to the pool through
 * AnimationEnded. Requests are dropped until the pool is ready, and that pool is shared through
 * the static group where there is one. SmallNumberView is separate: a coroutine that flies one
 * number along a Bezier curve.
 */
#include "battle/render/hud/floating_numbers/health_change_indicators.h"

#include <array>
#include <cmath>
#include <limits>

#include "battle/client/player/player_entity.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/world/ecs_world.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/units/health_change_indicators.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/numbers/math_utils.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/content/content.h"
#include "platform/ecs/world.h"
#include "platform/render/screen.h"
#include "ui/layout/label_keep_out.h"

namespace Orvane::Battle {

void HealthChangeIndicatorView::OnSpawned() {
    use += 1;
    for (const Handle<Component>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
}

void HealthChangeIndicatorView::OnDespawned() {
    for (const Handle<Component>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(false);
        }
    }
}

void HealthChangeIndicatorView::StopAnimation() {
    animationSequence.Stop();
}

// The number is the game's own text: a sprite tag, a sign and digits, nothing that a player wrote.
void HealthChangeIndicatorView::Show(int value, bool isIconActive, const HealthChangeIndicatorEntry& style,
                                     const Vector3& startPosition, const Vector3& offset, const Color& targetColor,
                                     float scale, const ScreenKeepOut& keepOut) {
    // A flight still running would go on moving and scaling the root while the new one is being
    // laid out.
    StopAnimation();
    text.clear();
    if (isIconActive) {
        text += fmt::format("<sprite name=\"{0}\">", style.IconReference.SubObjectName());
    }
    // The sign is added for heals alone: a heal of 25 reads "+25" and a blow of 25 reads "25",
    // since ShowRequest passes the absolute amount.
    if (style.Type == HealthChangeType::Heal) {
        text += '+';
    }
    text += std::to_string(value);
    Transform& root = GetTransform();
    if (damageText) {
        damageText->SetText(text);
        // Transparent for now; the alpha tween of the first phase brings the text in from its
        // InAlpha.
        damageText->SetColor(targetColor.WithAlpha(0));
    }
    // Set before the flight is measured, because both LiftOutOf and LocalToWorld below read this
    // scale.
    root.SetLocalScale(Vector3(scale));
    // The offset runs along the view's own axes but is not scaled, so a larger number still starts
    // at the same distance from the unit.
    root.SetPosition(startPosition + root.Rotation() * offset);
    Owner().SetActive(true);

    // The flight is laid out in the view's own space, so a number shown larger flies as much further.
    const std::array<const IndicatorAnimationParameters*, 3> phases{&style.StartState, &style.MidState,
                                                                    &style.EndState};
    Random& random = Random::Shared();
    // Point 0 is the start and each phase adds a random step to the point before it. With the
    // default parameters the points are 0, 0.5, 1 and 1.5 up, and a scale of 2 stretches the last
    // to 3 in the world.
    std::array<Vector3, 4> flight{};
    float largestScale = 0;
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        const IndicatorAnimationParameters& parameters = *phases[phase];
        flight[phase + 1] =
            flight[phase] + Vector3{random.NextFloat(parameters.MinFlyDirectionX, parameters.MaxFlyDirectionX),
                                    random.NextFloat(parameters.MinFlyDirectionY, parameters.MaxFlyDirectionY), 0} *
                                parameters.FlyMagnitude;
        // Both ends of every phase count, as a number may swell in the middle of its flight:
        // scales of 1, 1.4 and 0.8 at a base scale of 2 give 2.8.
        largestScale = Max(largestScale, Max(parameters.InScaleModificator, parameters.OutScaleModificator) * scale);
    }
    // The lift needs all the points, so it comes after they are drawn, and it moves the root
    // before the start and the matrix are read, so that every target below includes it.
    root.SetPosition(root.Position() + root.Rotation() * Vector3{0, LiftOutOf(keepOut, flight, largestScale), 0});

    Vector3 from = root.Position();
    // Taken once, before anything plays: the tweens move and rescale the root, and a matrix read
    // later would shift the remaining targets.
    const Matrix4 toWorld = root.LocalToWorld();
    Animation::Tween sequence;
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        const IndicatorAnimationParameters& parameters = *phases[phase];
        const Vector3 to = TransformPoint(toWorld, flight[phase + 1]);
        // Each phase starts where the one before it ends, so the three join without a jump.
        Animation::Tween step =
            Animation::Tween::Position(&root, to, parameters.Duration, Animation::Easing(flyCurve)).From(from);
        if (damageText) {
            step.With(
                Animation::Tween::Alpha(damageText, parameters.OutAlpha, parameters.Duration).From(parameters.InAlpha));
        }
        step.With(Animation::Tween::Scale(&root, parameters.OutScaleModificator * scale, parameters.Duration)
                      .From(parameters.InScaleModificator * scale));
        sequence.Then(step);
        from = to;
    }
    // Copied into the callback, so that the ending carries the use it was started in and not the
    // one current when it fires.
    const int current = use;
    animationSequence = sequence.Call(Action(this, [this, current] { Ended(current); }));
}

// How far up, in the world, the whole flight must start so that the number, at its largest, never crosses the parts of
// the screen that it keeps out of; 0 when it crosses none. The flight's points are in the view's own space.
float HealthChangeIndicatorView::LiftOutOf(const ScreenKeepOut& keepOut, std::span<const Vector3> flight,
                                           float largestScale) {
    // Without a text there is no size to measure, and without a canvas no way to the screen; the
    // number then flies unshifted.
    const Canvas::UICanvas* canvas = damageText ? Canvas::UICanvas::RootAbove(damageText->Owner()) : nullptr;
    if ((keepOut.Own.IsEmpty() && keepOut.Others.empty() && keepOut.Panels.empty()) || !canvas) {
        return 0;
    }
    const Transform& root = GetTransform();
    const Vector3 right = root.Rotation() * Vector3{1, 0, 0};
    const Vector3 up = root.Rotation() * Vector3{0, 1, 0};
    // One axis is enough, since Show sets the same scale on all three.
    const float scaleNow = root.LocalScale().x;
    // Show has already set the text, so the preferred size is that of this very number. A width of
    // 2 at a largest scale of 1.5 reaches 1.5 to either side of the centre.
    const Vector2 half = Vector2{damageText->PreferredWidth(), damageText->PreferredHeight()} * (largestScale / 2);
    // Starting from the opposite extremes lets the first corner replace both bounds.
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest()};
    for (const Vector3& local : flight) {
        const Vector3 center = root.Position() + root.Rotation() * (local * scaleNow);
        // The four corners at every point of the flight grow one screen box, and that box as a
        // whole is what must stay clear.
        for (const Vector2& corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}}) {
            const Vector2 onScreen =
                canvas->WorldToScreen(center + right * (corner.x * half.x) + up * (corner.y * half.y));
            low = {Min(low.x, onScreen.x), Min(low.y, onScreen.y)};
            high = {Max(high.x, onScreen.x), Max(high.y, onScreen.y)};
        }
    }
    // The flight only rises, so each area can push it at most once: once it has, the flight stands clear of it.
    float lift = 0;
    const auto pushedBy = [&](const Rect& area) {
        // The total lift from the unlifted box, not an addition to the current one. For an area at
        // 100 with height 20, a gap of 6 and a bottom edge at 110 it is 16; the edge then stands
        // at 126, which no longer counts as crossing because the comparisons are strict.
        const float clear = area.Y + area.Height + keepOut.Gap - low.y;
        const bool crosses = !area.IsEmpty() && low.x < area.X + area.Width && area.X < high.x &&
                             low.y + lift < area.Y + area.Height + keepOut.Gap && area.Y < high.y + lift + keepOut.Gap;
        if (!crosses || clear <= lift) {
            return false;
        }
        lift = clear;
        return true;
    };
    // Rising over one bar can bring the flight onto another that was already passed as clear, so
    // the bars are gone through again until a whole pass pushes nothing.
    for (bool pushed = true; pushed;) {
        pushed = pushedBy(keepOut.Own);
        for (const Rect& area : keepOut.Others) {
            // The call stands first on purpose: the other way round, an earlier push would
            // short-circuit it and leave this area untested in the pass.
            pushed = pushedBy(area) || pushed;
        }
    }
    // A panel is risen over as a bar is where the flight then stays on the screen; one at the top, such as the target
    // panel, would take it off the screen, so the flight stays under that one instead, even onto a bar: a number
    // under the panel is not read at all.
    const auto top = static_cast<float>(Render::Screen::Height());
    // Panels come after the bars and in a single pass, so their result has the last word.
    for (const Rect& panel : keepOut.Panels) {
        const bool crosses = !panel.IsEmpty() && low.x < panel.X + panel.Width && panel.X < high.x &&
                             low.y + lift < panel.Y + panel.Height + keepOut.Gap &&
                             panel.Y < high.y + lift + keepOut.Gap;
        if (!crosses) {
            continue;
        }
        const float over = panel.Y + panel.Height + keepOut.Gap - low.y;
        // On a screen 1080 high, take a box from 900 to 960, a gap of 6 and a panel from 1000 to
        // 1080. Going over needs 186 and would put the top at 1146, so the lift is held to 1000 -
        // 6 - 960 = 34 instead. A box that already reaches higher gets a negative lift and starts
        // lower.
        lift = high.y + over <= top ? Max(lift, over) : Min(lift, panel.Y - keepOut.Gap - high.y);
    }
    // Measures how many pixels one world unit along the view's up covers at the root, to turn the
    // lift back into world units: 16 pixels at 80 per unit become 0.2. Where up does not lead up
    // the screen there is no usable ratio and the flight stays put.
    const float pixelsPerMetre =
        canvas->WorldToScreen(root.Position() + up).y - canvas->WorldToScreen(root.Position()).y;
    return pixelsPerMetre > 0 ? lift / pixelsPerMetre : 0;
}

void HealthChangeIndicatorView::Ended(int endedUse) {
    // An ending started in use 4 that arrives once the view is in use 5 is ignored; otherwise it
    // would release a number that is still flying.
    if (endedUse == use && AnimationEnded) {
        AnimationEnded(*this);
    }
}

namespace {

// The sRGB decoding curve for one channel in 0 to 1: 0.5 becomes about 0.214, while 0 and 1 stay
// as they are.
float GammaToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

} // namespace

// Keeps the authored scale for Show to multiply by its curve, and converts the colour in place.
// Each conversion darkens the mid tones again, so it belongs here and not in Show, which may run
// many times on one view. Alpha is not a colour channel and passes through unchanged.
void SmallNumberView::OnInstantiated() {
    if (!valueText) {
        return;
    }
    initialScale = valueText->GetTransform().LocalScale();
    const Color color = valueText->GetColor();
    valueText->SetColor(Color{GammaToLinear(color.r), GammaToLinear(color.g), GammaToLinear(color.b), color.a});
}

// The arguments are taken by value because the coroutine goes on using them over later frames,
// after the caller's own may be gone.
Routine SmallNumberView::Show(Vector3 startPosition, Handle<Transform> target, int value) {
    if (valueText) {
        valueText->SetText(std::to_string(value));
    }
    const Handle<SceneObject>& parent = Owner().Parent();
    // The bend is given in the parent's space, so it moves with the parent's place at the start of
    // the flight; without a parent it is a world position.
    const Vector3 mid = parent ? parent->GetTransform().PointToWorld(midMovePoint) : midMovePoint;
    float time = 0;
    while (time < 1) {
        // Read anew each frame to follow a moving target. If the target is missing or goes away,
        // the curve ends at the bend instead.
        const Vector3 end = target ? target->Position() : mid;
        GetTransform().SetPosition(
            Core::CubicBezierUtils::CalculatePoint(moveCurve.Evaluate(time), startPosition, mid, mid, end));
        if (valueText) {
            valueText->GetTransform().SetLocalScale(initialScale * scaleCurve.Evaluate(time));
        }
        // Time is the fraction of moveDuration that has passed: a frame of 0.02 s in a flight of
        // 0.5 s adds 0.04.
        time += Clock::DeltaTime() / moveDuration;
        co_await NextFrame();
    }
}

float UnitHealthChangeIndicatorsController::CapHealByMaxHealth(HealthChangeType type, float delta, float health,
                                                               float maxHealth) {
    // Health of 90 out of 100 and a heal of 25 give 10, so the number tells what was really
    // restored; at full health it is 0 and ShowRequest shows nothing. Other change types keep
    // their delta.
    const float missing = maxHealth - health;
    return type == HealthChangeType::Heal && missing < delta ? missing : delta;
}

int UnitHealthChangeIndicatorsController::GetUIHealthValue(float value) {
    // Rounds up, so that a change of 0.2 reads as 1 and not as 0. ShowRequest passes the absolute
    // value: 12.5 gives 13, where -12.5 would give -12.
    return CeilToInt<int>(value);
}

void UnitHealthChangeIndicatorsController::OnEnabled() {
    Start();
}

Routine UnitHealthChangeIndicatorsController::Start() {
    // Rebuilt on every enabling. The map keeps the addresses of registry entries, so the registry
    // must hold them in place for as long as numbers are shown.
    typeToConfig.Clear();
    for (const auto& [id, entry] : *healthChangeIndicatorRegistry) {
        if (!entry.IsCustom) {
            typeToConfig.Add(entry.Type, {id, &entry});
        }
    }
    co_await Delay(1);
    if (pool) {
        activePool = pool;
    } else {
        co_await CreatePool();
    }
    // Turns the pool to the camera's rotation as it is at this moment; nothing here updates it
    // afterwards.
    activePool->GetTransform().SetRotation(mainCamera->Value().GetTransform().Rotation());
    // Set last, since OnLateFrame takes it as leave to use activePool.
    isInitialized = true;
}

// The pool outlives the battle in the static group, so that later battles load no blueprint again.
Task<> UnitHealthChangeIndicatorsController::CreatePool() {
    // Held across the loads below: the coroutine suspends there and still uses the controller's
    // members when it resumes.
    const Ref<UnitHealthChangeIndicatorsController> self(this);
    GroupComponent* staticGroup = SearchGroupInParents(TypeId<StaticGroup>());
    const Handle<SceneObject> object =
        SceneObject::Create("HealthChangeIndicatorViewPool", staticGroup ? &staticGroup->Owner() : nullptr);
    const Handle<HealthChangeIndicatorViewPool> created = object->AddComponent<HealthChangeIndicatorViewPool>();
    using Pool = KeyedPool<Core::HealthChangeIndicatorId, HealthChangeIndicatorView>;
    std::vector<Pool::Template> templates;
    for (const auto& [id, entry] : *healthChangeIndicatorRegistry) {
        const Ref<HealthChangeIndicatorView> blueprint =
            co_await Content::LoadAsync<HealthChangeIndicatorView>(entry.Blueprint);
        // The templates carry plain handles, so this list is what keeps the loaded blueprints
        // owned once the local reference ends.
        created->LoadedTemplates.push_back(blueprint);
        templates.push_back({id, Handle<HealthChangeIndicatorView>(blueprint.Get())});
    }
    created->Initialize(templates, poolInitialCapacity,
                        Pool::KeyedPoolItemCreatedAction([](Pool& owner, HealthChangeIndicatorView& view) {
                            // Set once per created view and kept through its reuses. It holds a
                            // handle to the pool and tests it, as the pool may be gone by the time
                            // a flight ends.
                            view.AnimationEnded = [pool = Handle<Pool>(&owner)](HealthChangeIndicatorView& ended) {
                                if (pool) {
                                    pool->Release(ended);
                                }
                            };
                        }));
    // Defined after Initialize, so whoever finds the pool through the group gets it ready for use.
    // Without a static group it is held by this controller's reference.
    if (staticGroup) {
        staticGroup->Define(Ref<HealthChangeIndicatorViewPool>(&*created));
    }
    activePool = Ref<HealthChangeIndicatorViewPool>(&*created);
}

void UnitHealthChangeIndicatorsController::OnLateFrame() {
    if (!ecsWorld->IsCreated()) {
        return;
    }
    Ecs::World& world = ecsWorld->Value();
    auto* requests = world.FindSingleton<HealthChangeIndicatorRequests>();
    if (!requests || requests->Requests.empty()) {
        return;
    }
    auto& list = const_cast<std::vector<HealthChangeIndicatorModel>&>(requests->Requests);
    // The team is looked up when the player's entity changes, and before the requests are shown,
    // because RelationOf compares against both cached values. A player without team parameters
    // counts as team 0.
    if (playerEntity->Value != cachedPlayerEntity) {
        cachedPlayerEntity = playerEntity->Value;
        const auto* team = world.Find<TeamParameters>(cachedPlayerEntity);
        playerTeamId = team ? team->TeamId : 0;
    }
    // The list is cleared below either way, so changes that arrive while the pool is loading are
    // dropped and do not burst out together later.
    if (isInitialized) {
        // Measured once and shared by all the numbers of this frame. It borrows the panel list
        // through a span, so it must not be kept for a later frame.
        const ScreenKeepOut keepOut = ShownBars();
        for (const HealthChangeIndicatorModel& request : list) {
            ShowRequest(request, keepOut);
        }
    }
    list.clear();
}

PlayerRelation UnitHealthChangeIndicatorsController::RelationOf(Ecs::Entity unit, int teamId) const {
    // Tested before the team, since the player is on its own team too and would otherwise come out
    // as an ally.
    if (unit == cachedPlayerEntity) {
        return PlayerRelation::Self;
    }
    return teamId == playerTeamId ? PlayerRelation::Ally : PlayerRelation::Enemy;
}

// Over a crowd the bars are what the player reads, its own first of all, so no number rises across one: one that would
// rises over them instead. The player's own is measured where it stands now, with what floats over it, such as the
// words of a new level, which a number of the blow that brought it lay across; the others where the last spread of
// the crowd found them. Nor does one pass under the target panel at the top (UI::PriceKeepOut).
ScreenKeepOut UnitHealthChangeIndicatorsController::ShownBars() {
    const Ecs::World& world = ecsWorld->Value();
    const auto* widget = world.Find<UnitUIReference>(cachedPlayerEntity);
    const auto* footprint = widget ? world.Find<UnitWidgetFootprint>(widget->Entity) : nullptr;
    Rect own = footprint ? ShownBoxOnScreen(*footprint) : Rect();
    const Rect labels = footprint ? Canvas::ShownBoxOnScreen(footprint->Labels()) : Rect();
    // An empty box must not enter the union, as its corners would stretch the result towards a
    // place where nothing is shown; the other box is then used alone.
    if (own.IsEmpty() || labels.IsEmpty()) {
        own = own.IsEmpty() ? labels : own;
    } else {
        own = Rect::FromCorners(glm::min(own.Min(), labels.Min()), glm::max(own.Max(), labels.Max()));
    }
    // Filled into a member and not a local, because the returned struct holds just a span over it.
    UI::PriceKeepOut::ShownRects(panels);
    return {.Own = own, .Others = ShownUnitWidgetBoxes(world), .Gap = barGap, .Panels = panels};
}

void UnitHealthChangeIndicatorsController::ShowRequest(const HealthChangeIndicatorModel& request,
                                                       const ScreenKeepOut& keepOut) {
    const HealthChangeRequest& change = request.HealthChangeRequest;
    // The multiplier comes before the cap: a heal of 20 at 1.5 is 30, and with 12 health missing
    // it shows 12.
    const float amount = CapHealByMaxHealth(change.HealthChangeType, change.Delta * request.BalanceMultiplier,
                                            request.Health, request.MaxHealth);
    if (amount == 0) {
        return;
    }
    Core::HealthChangeIndicatorId styleId;
    const HealthChangeIndicatorEntry* style = nullptr;
    // An evasion uses the style of its type even when the change names a custom one; an id of 0
    // means that none is named.
    if (change.HealthChangeType == HealthChangeType::Evasion || change.CustomIndicatorId.Value == 0) {
        const auto* found = typeToConfig.Find(change.HealthChangeType);
        if (!found) {
            return;
        }
        styleId = found->first;
        style = found->second;
    } else {
        styleId = change.CustomIndicatorId;
        style = &healthChangeIndicatorRegistry->Get(styleId);
    }
    const PlayerRelation source = RelationOf(change.Source, change.SourceTeamId);
    const PlayerRelation target = RelationOf(request.Entity, request.TeamParameters.TeamId);
    const auto matches = [](PlayerRelation wanted, PlayerRelation actual) {
        return wanted == PlayerRelation::Any || wanted == actual;
    };
    // The first matching row wins, so a row for a particular pair must stand before one with Any,
    // which would take its changes. Where no row matches, the change shows no number.
    const auto row = std::find_if(style->ActiveRelations.begin(), style->ActiveRelations.end(),
                                  [&](const SourceToTargetIndicatorParameters& parameters) {
                                      return matches(parameters.Source, source) && matches(parameters.Target, target);
                                  });
    if (row == style->ActiveRelations.end()) {
        return;
    }
    Handle<HealthChangeIndicatorView> view;
    // Taken before the stack row, so that a request without a view does not use up a row.
    if (!activePool->TryGet(styleId, view)) {
        return;
    }
    // Runs from -2 * maxSpread to 0, which is -0.6 to 0 by default: the spread shifts a number to
    // one side of its offset, not around it.
    const float spread = random.NextFloat(-maxSpread, maxSpread) - maxSpread;
    const bool isPlayerDamage = source == PlayerRelation::Self && change.HealthChangeType != HealthChangeType::Heal;
    // A number over one that is still rising stands a row higher. The player's own blows spread up and down, so only
    // the lowest row of their stack takes the spread; a higher one would otherwise fall back onto the row below.
    const int stackRow = stacks.Take(request.Entity, Clock::Time());
    const float lift = static_cast<float>(stackRow) * stackStep;
    // With the default settings the player's own blows start at a height of 1.6 to 2.2 in row 0,
    // then at 2.85 and 3.5. Other numbers spread sideways, so they can take the spread and the
    // lift together in every row.
    const Vector3 offset = isPlayerDamage
                               ? Vector3{playerDamageOffset.x, playerDamageOffset.y + (stackRow == 0 ? spread : lift),
                                         playerDamageOffset.z}
                               : Vector3{defaultOffset.x + spread, defaultOffset.y + lift, defaultOffset.z};
    view->Show(GetUIHealthValue(std::abs(amount)), row->IsIconActive, *style, request.Position, offset, row->Color,
               scale, keepOut);
}

} // namespace Orvane::Battle

// These lines match the ORVANE_DESCRIBED_ONCE lines at the end of the header type for type; keep
// the two lists in step.
ORVANE_DESCRIBE_HERE(Orvane::Battle::HealthChangeIndicatorView)
ORVANE_DESCRIBE_HERE(Orvane::Battle::SmallNumberView)
ORVANE_DESCRIBE_HERE(Orvane::Battle::HealthChangeIndicatorViewPool)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitHealthChangeIndicatorsController)

ORVANE_DESCRIBE_HERE(Orvane::Battle::HealthChangeIndicatorRegistry::Entry)
