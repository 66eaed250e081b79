#pragma once

#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"

namespace Orvane::Battle {

class UnitIdProvider;

// The type of the unit whose group this is, for what looks or sounds by type.
class IUnitTypeIdProvider : public virtual Object {
public:
    virtual Core::UnitTypeId UnitTypeId() const = 0;
};

// Sent into the unit's group when the type that its provider gives has changed.
struct UnitTypeIdChanged : Event {};

// The type of a unit of the configuration; 0 for one that has no entry.
class UnitConfigTypeIdProvider final : public AutoDefineComponent, public IUnitTypeIdProvider {
public:
    Core::UnitTypeId UnitTypeId() const override { return unitTypeId; }

private:
    void Init() override;

    Need<UnitIdProvider> unitIdProvider;
    Need<Rules::UnitConfigRegistry> unitConfigRegistry;
    Core::UnitTypeId unitTypeId;

    ORVANE_FIELDS(unitIdProvider, unitConfigRegistry)
};

// A type that the blueprint names.
class UnitCustomTypeIdProvider final : public AutoDefineComponent, public IUnitTypeIdProvider {
public:
    Core::UnitTypeId UnitTypeId() const override { return unitTypeId; }

private:
    Core::UnitTypeId unitTypeId;

    ORVANE_FIELDS(unitTypeId)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitConfigTypeIdProvider)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitCustomTypeIdProvider)
