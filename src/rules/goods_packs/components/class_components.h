/*
 * Declares the components that unpack class premium time, class unlocks and class experience. Each
 * one reads its own pack registry in AddToResult and passes its gains to Unpack through the shared
 * result, so the components keep no running totals of their own. Player state is only read here;
 * changes leave through the store.
 */
#pragma once

#include "core/container/injected.h"
#include "core/store/store.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/goods_packs/unpacking_service.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/time/player_time_state.h"

namespace Orvane::Rules {

// Extends a premium that is running, or starts one.
class GoodsPackClassExperiencePremiumUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    // The three class components all return 2, so this number alone does not put experience after
    // the premium and the levels. Keep their sequence in RegisterGoodsPackComponentTypes as well.
    int Order() const override { return 2; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    Need<IStore> store;
    // Supplies the end time of a running premium, which Unpack extends.
    Need<State::PlayerClassState> classState;
    // Its SecondsOffset shifts the time passed to Unpack before that time is compared with the
    // premium's end.
    Need<State::PlayerTimeState> playerTime;
    Need<UnpackingClassExperiencePremiumConfigRegistry> packs;

    // Each Need member above is named here too, so a new dependency has to be added in both
    // places.
    ORVANE_FIELDS(store, classState, playerTime, packs)
};

// Opens classes and raises their levels. Unlike premium and experience, unlocks are kept as a list
// and handled one by one, so each keeps its own class and level.
class GoodsPackClassUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 2; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    Need<IStore> store;
    Need<UnpackingClassConfigRegistry> packs;
    Need<ClassConfigRegistry> classes;

    ORVANE_FIELDS(store, packs, classes)
};

// Level experience for the current class.
class GoodsPackExperienceUnpackingComponent final : public IGoodsPackUnpackingComponent {
public:
    int Order() const override { return 2; }
    void AddToResult(Core::GoodsPackConfigId id, GoodsPackUnpackingResult& result) override;
    void Unpack(GoodsPackUnpackingResult& result, const GoodsPackDecorations& decorations,
                const DateTime& currentTime) override;

private:
    Need<IStore> store;
    Need<State::PlayerClassState> classState;
    Need<State::PlayerTimeState> playerTime;
    Need<State::PlayerClassProgressState> progress;
    Need<ClassConfigRegistry> classes;
    // Together with classes, this gives the level table for the current class.
    Need<ClassLevelExperienceRegistry> levels;
    Need<UnpackingExperienceConfigRegistry> packs;

    ORVANE_FIELDS(store, classState, playerTime, progress, classes, levels, packs)
};

} // namespace Orvane::Rules
