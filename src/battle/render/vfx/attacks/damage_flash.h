#pragma once

#include "core/container/object_component.h"
#include "platform/base/math/color.h"
#include "platform/base/math/curve.h"
#include "platform/base/math/vector.h"
#include "platform/scene/routine.h"

namespace Orvane::Battle {

class UnitMaterialController;
struct DamagedEvent;

// How a unit flashes when it is hit or killed.
struct DamageFlashValues {
    float hitDuration = 2;
    float deathDuration = 2;
    Curve alphaCurve = Curve::Straight(0, 1, 1, 0);
    // If the time between hits is less than this value, flash brightness is reduced.
    float dampingTime = 0.5f;
    Color damageFlashColor{1, 0, 0, 1};
    Color deadFlashColor{0, 0, 0, 1};

    ORVANE_FIELDS(hitDuration, deathDuration, alphaCurve, dampingTime, damageFlashColor, deadFlashColor)
};

// The flash of a unit, defined in its group by DamageFlashSettingsController.
class DamageFlashSettings final : public Data, public DamageFlashValues {
public:
    DamageFlashSettings() = default;
    explicit DamageFlashSettings(const DamageFlashValues& values) : DamageFlashValues(values) {}
};

// Puts the flash settings of its blueprint into the unit's group while it is on: a figure that is replaced (a change
// of sex) takes its settings away before the next one brings its own.
class DamageFlashSettingsController final : public ObjectComponent {
    void Init() override { Publish(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void Publish();

    DamageFlashValues settings;
    Ref<DamageFlashSettings> published;
    Handle<GroupComponent> publishedIn;

    ORVANE_FIELDS(settings)
};

// Tints all of the unit's materials when it is hurt, fading out; a killing hit flashes in the death colour.
class DamageFlash final : public ObjectComponent {
    void OnDamage(const DamagedEvent& damage);
    void Flash(Color color, float duration, float damping);
    Routine RunFlash(Color color, float duration, float damping);
    void SetFlashColor(const Color& color) const;

    Need<UnitMaterialController> materialController;
    Need<DamageFlashSettings> settings;
    Routine flashing;
    float lastEffectTime = -1e9f;

    ORVANE_FIELDS(materialController, settings)
    ORVANE_HANDLERS(OnDamage)
};

// Keeps an animated scale pulse in proportion on large units: the deviation from baseScale shrinks as the parent
// grows past referenceScale.
class RelativeScaleDamping final : public Component {
    void OnInstantiated() override;
    void OnLateFrame() override;

    Handle<Transform> parent;
    float referenceScale = 0.3f;
    Vector3 baseScale{1, 1, 1};

    ORVANE_FIELDS(parent, referenceScale, baseScale)
};

} // namespace Orvane::Battle
