#pragma once

#include "core/container/object_component.h"

namespace Orvane::Battle {

class MuzzlePoint;
class MuzzleFlashFX;

// On a weapon's blueprint: where its shots and flashes start, and a flash of its own that replaces the usual one.
class Weapon : public AutoDefineComponent {
public:
    const Handle<Orvane::Battle::MuzzlePoint>& MuzzlePoint() const { return muzzlePoint; }
    const Handle<MuzzleFlashFX>& CustomMuzzleFlash() const { return customMuzzleFlash; }

    void OverrideMuzzleFlash(Handle<MuzzleFlashFX> flash) { customMuzzleFlash = std::move(flash); }
    void ClearCustomMuzzleFlash() { customMuzzleFlash = {}; }

private:
    Handle<Orvane::Battle::MuzzlePoint> muzzlePoint;
    Handle<MuzzleFlashFX> customMuzzleFlash;

    ORVANE_FIELDS((muzzlePoint, "MuzzlePoint"), (customMuzzleFlash, "CustomMuzzleFlash"))
};

// The hand it is held in.
class LeftWeapon final : public Weapon {};
class RightWeapon final : public Weapon {};

} // namespace Orvane::Battle
