#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "rules/items/player_items_transfers.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/quests/quests_state.h"
#include "support/backend/backend_classes.h"
#include "support/backend/backend_diaries.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shop.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"

namespace Orvane::Testing {
namespace {

struct ClassHandPlay : ClientStartTest {
    ClassHandPlay() {
        ServeTheClient(backend);
        backend.Get<BackendClasses>();
        backend.Get<BackendShop>(); // the camp's altar and the shop
    }

    TestBackend backend;
};

// Serves a window of the game for hand play of the classes: choose the warden and a name and close the window; the
// next start comes to the camp past the tutorial with the mystic opened, both classes at level 10, the gems that the
// spellblade's trial and making cost, and eight tomes to give to a class or to use as tokens. That is enough for the
// spellblade made and announced, played after its countdown, its loadout changed, and ranks raised both ways.
TEST_F(ClassHandPlay, DISABLED_ServesAWindowForHandPlay) {
    BackendMetaStore& meta = backend.Get<BackendMetaStore>();
    const Core::ClassId warden(226754721); // the ids that the content fixes
    const Core::ClassId mystic(-649885286);
    ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        meta.Change(player, ThroughTheTutorialInTheCamp(), BackendMetaStore::Notice::Withheld);
        // Opened as the class screen opens a class: with its start skills on its buttons.
        meta.Change(player,
                    {State::PlayerClassOpenedEvent{.ClassId = mystic},
                     State::PlayerSelectedClassSkillChangedEvent{
                         .ClassId = mystic, .Index = 0, .SkillId = Core::IdOf<Core::SkillId>("frost_nova")},
                     State::PlayerSelectedClassSkillChangedEvent{
                         .ClassId = mystic, .Index = 1, .SkillId = Core::IdOf<Core::SkillId>("fireball")},
                     State::PlayerClassLevelChangedEvent{.ClassId = warden, .LevelDelta = 9},
                     State::PlayerClassLevelChangedEvent{.ClassId = mystic, .LevelDelta = 9},
                     State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 70}},
                    BackendMetaStore::Notice::Withheld);
        BackendOperation supplies(backend.Get<BackendRules>(), player);
        Rules::RouteToInventoryOrStorage(supplies.Items(),
                                         {State::Item{.Id = Core::IdOf<Core::ItemId>("tome"), .Count = 8}}, 0, "", "");
        supplies.Commit();
    });
}

// Serves a window of the game for hand play of a class opened by reputation: choose the warden and a name and close the
// window; the next start comes to the camp past the tutorial with the lamplighter's trial in the keep fought. The
// wardens' first stage played by hand, a word with the elder, the trader and the smith and its rewards collected in the
// diary, earns the favour that the lamplighter waits for, and the class screen opens it.
TEST_F(ClassHandPlay, DISABLED_ServesTheLamplightersFavourForHandPlay) {
    BackendMetaStore& meta = backend.Get<BackendMetaStore>();
    backend.Get<BackendDiaries>(); // the stage's rewards and chains collected
    const Core::QuestId trial = Core::IdOf<Core::QuestId>("lamplighter_trial");
    ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        StoreEvents events = ThroughTheTutorialInTheCamp();
        if (!meta.Get<State::QuestsState>(player)->Quests.Contains(trial)) {
            events.emplace_back(State::QuestAddedEvent{.QuestId = trial, .Source = State::QuestSource::ClassUnlock});
        }
        events.emplace_back(State::QuestProgressChangedEvent{.QuestId = trial, .Delta = 2});
        events.emplace_back(State::QuestCompletedEvent{.QuestId = trial});
        meta.Change(player, events, BackendMetaStore::Notice::Withheld);
    });
}

// Serves a window of the game for hand play of a level gained in battle: choose the warden and a name and close the
// window; the next start comes to the keep with the warden five points of experience short of its second level, so the
// first foe felled there raises it, for what the HUD and the class screens show of the new level and its stat points.
TEST_F(ClassHandPlay, DISABLED_ServesALevelAlmostGainedForHandPlay) {
    BackendMetaStore& meta = backend.Get<BackendMetaStore>();
    const Core::ClassId warden(226754721);
    ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        meta.Change(player, {State::PlayerClassLevelExperienceChangedEvent{.ClassId = warden, .ExperienceDelta = 95}},
                    BackendMetaStore::Notice::Withheld);
    });
}

} // namespace
} // namespace Orvane::Testing
