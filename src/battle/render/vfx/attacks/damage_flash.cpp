/*
 * Turns damage events into a colour that a routine writes to the unit's materials frame by frame.
 * The settings controller defines the values in the unit's group, and the flash reads them from
 * there at each hit. A new hit replaces the running routine, so one flash at a time drives the
 * colour. The scale damping at the end works apart from this, on its own transform.
 */
#include "battle/render/vfx/attacks/damage_flash.h"

#include "battle/client/units/damaged_event.h"
#include "battle/render/units/materials/unit_material_controller.h"
#include "platform/base/clock.h"
#include "platform/base/math/scalar.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId ColorPropertyId("_FlashColor");

} // namespace

void DamageFlashSettingsController::OnEnabled() {
    ObjectComponent::OnEnabled();
    // Before Init there is nothing to do here, as Init publishes itself; a later enabling
    // publishes again after OnDisabled has withdrawn the settings.
    if (Inited()) {
        Publish();
    }
}

void DamageFlashSettingsController::OnDisabled() {
    if (published && publishedIn) {
        publishedIn->Undefine(published);
    }
    published = nullptr;
    publishedIn = {};
    ObjectComponent::OnDisabled();
}

void DamageFlashSettingsController::Publish() {
    if (published) {
        return;
    }
    published = MakeRef<DamageFlashSettings>(settings);
    publishedIn = &Group();
    publishedIn->Define(published);
}

void DamageFlash::OnDamage(const DamagedEvent& damage) {
    // Returns before lastEffectTime changes, so such damage does not dim the next hit's flash
    // either.
    if (damage.Delta < 0 || damage.HealthChangeType == HealthChangeType::DamageOverTime) {
        return;
    }
    if (damage.IsLastHit) {
        Flash(settings->deadFlashColor, settings->deathDuration, 1);
        return;
    }
    const float now = Clock::Time();
    // With dampingTime 0.5, hits at 10.0, 10.3 and 10.7 flash at 1, 0.4 and 0.4, since each is
    // measured from the hit before it.
    const float damping = now - lastEffectTime < settings->dampingTime ? 0.4f : 1;
    lastEffectTime = now;
    Flash(settings->damageFlashColor, settings->hitDuration, damping);
}

void DamageFlash::Flash(Color color, float duration, float damping) {
    flashing.Stop();
    flashing = RunFlash(color, duration, damping);
}

Routine DamageFlash::RunFlash(Color color, float duration, float damping) {
    // A duration of zero skips the loop, and with it the division, and goes straight to clearing
    // the colour.
    for (float time = 0; time < duration; time += Clock::DeltaTime()) {
        const float alpha = settings->alphaCurve.Evaluate(time / duration) * damping;
        SetFlashColor({color.r, color.g, color.b, alpha});
        co_await NextFrame();
    }
    SetFlashColor({0, 0, 0, 0});
}

void DamageFlash::SetFlashColor(const Color& color) const {
    for (const Ref<Render::Material>& material : materialController->Materials()) {
        if (material) {
            material->SetColor(ColorPropertyId, color);
        }
    }
}

void RelativeScaleDamping::OnInstantiated() {
    if (!parent) {
        SetEnabled(false);
    }
}

void RelativeScaleDamping::OnLateFrame() {
    if (!parent) {
        return;
    }
    const float parentScale = parent->WorldScale().x;
    // With referenceScale 0.3 and a parent scale of 0.6 the share is 0.5, so an own scale of 1.2
    // around a base of 1 becomes 1.1. The result is written back over its own input, so the pulse
    // must be set anew before each late frame.
    const float share = parentScale == 0 ? 1 : Clamp01(referenceScale / parentScale);
    Transform& own = GetTransform();
    own.SetLocalScale(baseScale + share * (own.LocalScale() - baseScale));
}

} // namespace Orvane::Battle
