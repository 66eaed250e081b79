/*
 * Draws the widgets over units in a small camp and checks them by counting pixels or by reading
 * the scene. The fixture fills the registries and the store first and then starts the battle,
 * after which each test adds units through AddUnit and steps some frames before it takes a
 * picture. Pixel checks look at a rectangle around one widget, found by projecting a point above
 * the unit to the screen. Counts are compared with loose limits, because the exact number of
 * pixels is not the point.
 */
#include "battle/core/effects/effect_buffer_element.h"
#include "battle/core/life/health_change.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/replication/replica.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_group.h"
#include "battle/render/hud/floating_numbers/health_change_indicators.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_state_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/hud/widgets/durability_widgets.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/text.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene.h"
#include "rules/locations/location_registry.h"
#include "rules/team_signals/team_signals_registry.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/preset_slot.h"
#include "state/player/player_location_state.h"
#include "support/render/picture.h"
#include "support/unit_widgets/unit_widget_battle.h"
#include "ui/images/content_image.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Battle {
namespace {

using Testing::Picture;

// Ann is the local player, since her id is the one passed to the base fixture. Wolf has a room
// object id, and AddUnit takes every other id for a player.
const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Mate = Relay::NetworkObjectId::CreateMemberObjectId(2, 1, 1);
const Relay::NetworkObjectId Wolf = Relay::NetworkObjectId::CreateRoomObjectId(21);
// The leaderboard entry and the unit named Mira both carry this account, which is how her place
// finds its way to her widget.
const Core::UserId MirasAccount{Guid::Parse("0b7c1a52-3f0e-4d4b-9a44-0c1d2e3f4a5b")};

// Players in a camp, seen from above at an angle, with the widgets of the game over them.
struct UnitWidgetPictures : Testing::UnitWidgetBattle {
    UnitWidgetPictures() : UnitWidgetBattle(Ann) {
        DefineNew<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {Core::IdOf<Core::UILocalizationId>("hud.level_up"), "Level up!"}});
        // Location 7 is a home, and the player's state below names it as the current one. That
        // makes the camp the safe place the class test relies on.
        Configure<Rules::LocationRegistry>(R"({"7": {"LocationType": "Home"}})");
        Configure<FractionVisualRegistry>(R"({"1": {"Color": "#f0b84a"}})");
        Configure<Rules::ClassConfigRegistry>(R"({"1": {"UnitParameters": {"Role": 1, "Fraction": 1}},
                                                  "2": {"UnitParameters": {"Role": 2, "Fraction": 1}}})");
        Configure<ClassVisualRegistry>(
            R"({"1": {"IconReference": "icons/classes/warden"}, "2": {"IconReference": "icons/classes/mystic"}})");
        Configure<RoleVisualRegistry>(R"({"1": {"MiniIconReference": "icons/roles/defender"},
                                          "2": {"MiniIconReference": "icons/roles/caster"}})");
        Configure<EffectVisualConfigRegistry>(R"({
            "1": {"Icon": "icons/effects/burning", "Color": "#e2483e", "SortingOrder": 2, "ShowOnUI": true},
            "2": {"Icon": "icons/effects/shielded", "Color": "#4aa8e8", "SortingOrder": 1, "ShowOnUI": true},
            "3": {"Icon": "icons/effects/hastened", "Color": "#6cc24a", "SortingOrder": 3, "ShowOnUI": true}})");
        // Places count from 1 and both ends of a range belong to it: gold is for place 1 alone,
        // silver for 2 and 3. Ranks on the leaderboard count from 0, so Mira's rank of 0 is place
        // 1.
        Configure<LeaderboardVisualRegistry>(R"({"1": {"WreathVisuals": [
            {"Icon": "icons/wreaths/gold", "StartPlace": 1, "EndPlace": 1},
            {"Icon": "icons/wreaths/silver", "StartPlace": 2, "EndPlace": 3}]}})");
        Configure<Rules::RankVisualRegistry>(
            R"({"1": {"Class": ["icons/glyphs/crown"], "Colors": ["#a9b0bd", "#4aa8e8", "#b070f8", "#ffa030"]}})");
        const Ref<State::PlayerLocationState> location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = Core::LocationId(7);
        // Both states are set up before the leaderboard event below is dispatched, so that the
        // event has a state to change.
        store->Dispatch(InitializeState(location), InitializeState::Of<LeaderboardsState>());
        // Mira holds the first place of her class.
        store->Dispatch(LeaderboardAddInfoEvent{.UserId = MirasAccount, .ClassId = Core::ClassId(2), .Rank = 0});
        // Where the battle camera stands in play: 13 m up and 9 m back.
        StartBattle({0, 13, -9});
    }

    // Wraps the base fixture's method of the same name, choosing health, team and widget from the
    // id, and adds the class and account components. The default user is empty, so a unit has an
    // account only if the test passes one.
    Entity AddUnit(Relay::NetworkObjectId id, const Vector3& position, std::string_view name,
                   const Rules::ActiveClass& activeClass, const Core::UserId& user = {},
                   Core::UnitId unitId = Core::UnitId(1)) {
        const bool isPlayer = id != Wolf;
        // The call is qualified because this overload hides the base one. A player gets 100 health
        // and team 0, the wolf 55 and team -1, and Ann alone gets the player's own widget.
        const Entity unit =
            UnitWidgetBattle::AddUnit({.Id = id,
                                       .Name = name,
                                       .Health = isPlayer ? 100.0f : 55.0f,
                                       .Team = isPlayer ? 0 : -1,
                                       .IsPlayer = isPlayer,
                                       .Type = unitId},
                                      position, id == Ann ? "ui/hud/player_unit_widget" : "ui/hud/unit_widget");
        world->Add(unit, activeClass);
        world->Add(unit, UserIdComponent{user});
        return unit;
    }

    // Projects the point 2.8 m above the ground at the given x and returns a box 260 pixels wide
    // and 170 high around it. It assumes a unit at z 0, as in the class test, where the units
    // stand 4.5 m apart.
    Rect AroundWidget(float x) const {
        const Vector2 point(camera->WorldToScreen({x, 2.8f, 0}));
        return Rect::FromCorners(point - Vector2{130, 70}, point + Vector2{130, 100});
    }
};

TEST_F(UnitWidgetPictures, APlayerShowsItsClassLevelRoleAndPlace) {
    AddUnit(Ann, {-4.5f, 0, 0}, "Ann", {.Id = Core::ClassId(1), .Rank = 2, .Level = 7});
    const Entity mate =
        AddUnit(Mate, {0, 0, 0}, "Mira", {.Id = Core::ClassId(2), .Rank = 0, .Level = 12}, MirasAccount);
    AddUnit(Wolf, {4.5f, 0, 0}, "Wolf", {});
    Step(3);
    // The half second lets the widgets settle, since this picture is the baseline for the
    // comparisons below.
    StepFor(0.5);
    const Picture picture = Picture::Take("unit_widget_class");

    // Mira's emblem sits in a gold laurel for her first place; the wolf has no emblem, nor, in a safe place, the
    // player's own widget, since the HUD's class button shows it.
    const auto isGold = [](const Color& color) { return color.r > 0.8f && color.g > 0.55f && color.b < 0.45f; };
    // The fraction colour f0b84a, about 0.94, 0.72 and 0.29, counts as gold too. Some gold can
    // therefore appear without a laurel, which is why the other two widgets have a limit of 50 and
    // not zero.
    EXPECT_GT(picture.Count(isGold, AroundWidget(0)), 100);
    EXPECT_LT(picture.Count(isGold, AroundWidget(4.5f)), 50);
    EXPECT_LT(picture.Count(isGold, AroundWidget(-4.5f)), 50);

    // A new level flashes over the player.
    world->Set(mate, Rules::ActiveClass{.Id = Core::ClassId(2), .Level = 13});
    Step(3);
    StepFor(0.4);
    const Picture levelUp = Picture::Take("unit_widget_level_up");
    // Taken 0.4 seconds in, while the flash is showing, so it must add at least 300 gold pixels to
    // those of the laurel.
    EXPECT_GT(levelUp.Count(isGold, AroundWidget(0)), picture.Count(isGold, AroundWidget(0)) + 300);
    StepFor(2.5);
    // By now the flash must be over. The limit of 2000 pixels leaves room for lasting differences,
    // as Mira is now at level 13 and the baseline shows her at 12.
    EXPECT_LT(Picture::Take().CountDifferences(picture, AroundWidget(0)), 2000);
}

// Another player chose the name: it shows as typed, tags and placeholder included, neither bold nor filled in.
TEST_F(UnitWidgetPictures, ANameShowsAsItsPlayerTypedIt) {
    // The name has ten characters. Read as markup, its tags would vanish and leave three, and a
    // filled placeholder would change the count as well, so the length alone tells the cases
    // apart.
    const std::string name = "<b>{0}</b>";
    AddUnit(Mate, {0, 0, 0}, name, {.Id = Core::ClassId(2), .Rank = 0, .Level = 12});
    Step(3);
    const std::vector<Handle<Component>> names = Scenes::FindComponents(TypeId<UnitNameUIComponent>());
    // One unit was added, so exactly one name widget may exist; front would otherwise pick an
    // arbitrary one.
    ASSERT_EQ(names.size(), 1u);
    const auto text = names.front()->Owner().FindChild("Text")->GetComponent<Canvas::Text>();
    EXPECT_EQ(text->CharacterCount(), static_cast<int>(name.size()));
}

// A player's unit is of no kind that has a look to place its widget; the widget floats over its head all the same.
TEST_F(UnitWidgetPictures, APlayersWidgetFloatsOverItsHead) {
    // The empty unit id is passed explicitly because the parameter defaults to 1; the braces
    // before it stand for no account.
    AddUnit(Mate, {0, 0, 0}, "Mira", {.Id = Core::ClassId(2), .Rank = 0, .Level = 12}, {}, Core::UnitId());
    Step(3);
    const std::vector<Handle<Component>> roots = Scenes::FindComponents(TypeId<UnitInGameRootUIComponent>());
    ASSERT_EQ(roots.size(), 1u);
    const Handle<SceneObject> canvas = roots.front()->Owner().FindChild("Canvas");
    // The unit stands at height 0, so the canvas's height in the world equals its offset above the
    // unit, 3.6.
    EXPECT_NEAR(canvas->GetTransform().Position().y, 3.6f, 0.01f) << "the bar does not float over the head";
}

// The status of a unit as screens place it: its effects with their stacks and time, its armour's wear and its weapon's.
TEST_F(UnitWidgetPictures, TheStatusShowsEffectsAndWear) {
    AddUnit(Ann, {-1.2f, 0, 0}, "Ann", {.Id = Core::ClassId(1), .Rank = 2, .Level = 7});
    // The panel holds three components that are filled separately below: the armour, the row of
    // effects and the weapon's bar. Each is found again by the name given here.
    Show(R"(<Image name="Panel" style="plate" anchor="BottomLeft" size="520 190" at="32 32" takesPointer="false">
              <Use from="ui/hud/preset_durability" name="Armour" anchor="Left" size="72 144" at="24 0"/>
              <Use from="ui/hud/unit_effects" name="Effects" anchor="TopLeft" size="360 72" at="124 -28"/>
              <Image style="icon" sprite="icons/items/iron_sword" anchor="BottomLeft" size="52 52" at="122 26"/>
              <Use from="ui/hud/durability_bar" name="Weapon" anchor="BottomLeft" size="300 24" at="186 40"/>
            </Image>)");
    UnitEffectsState effects;
    // Effect 1 comes three times and must show a stack of 3, while 2 and 3 come once. By their
    // sorting orders the row reads 2, 1, 3. The first pair fixes the type, so the others can be
    // plain braces.
    for (const auto& [id, end] : {std::pair{1, 6.0}, {1, 8.0}, {1, 7.0}, {2, 20.0}, {3, 4.0}}) {
        effects.Update(EffectBufferElement{.EffectId = Core::EffectId(id), .StartEffect = 0, .EndEffect = end});
    }
    // Configure without JSON hands back the registry that the fixture has already filled. The
    // battle's clock goes along so that the widgets can show the time left.
    UI::UpdateComponent(
        Named("Effects").GetComponent<UnitEffectContainerUIComponent>(),
        {.Effects = effects,
         .EffectVisualConfigRegistry = Ref<EffectVisualConfigRegistry>(&Configure<EffectVisualConfigRegistry>()),
         .TimeProvider = Handle<Core::ITimeProvider>(time)});

    // A sound body armour, worn leggings and boots, and no helmet; a weapon that has lost half its segments.
    Configure<Configuration::ItemRegistry>(R"({"10": {"Type": "Armor", "MaxDurability": 4, "IsDurable": true}})");
    const Ref<State::PlayerInventoryState> inventory = MakeRef<State::PlayerInventoryState>();
    State::SlotList& preset = inventory->Preset.Items;
    // The slots are reached by casting the enum to an index, so the list is sized before wear
    // writes to it.
    preset.resize(16);
    const auto wear = [&](State::PresetSlot slot, float durability) {
        preset[static_cast<std::size_t>(slot)] = State::Item{.Id = Core::ItemId(10), .Durability = durability};
    };
    // Durability is a fraction from 0 to 1, not a number of points out of the 4 in the item's
    // config. Slots that are not set here, the helmet's among them, keep a default item.
    wear(State::PresetSlot::Body, 1);
    wear(State::PresetSlot::Pants, 0.5f);
    wear(State::PresetSlot::Boots, 0.2f);
    store->Dispatch(InitializeState(inventory));
    // The component is given the address of this object, so it is static to outlive the test body
    // and the widgets that may still point at it.
    static DurabilityVisualConfig colours;
    // The wear values 0.2, 0.5 and 1 each fall into a different span of the keys 0.25, 0.75 and 1.
    colours.DurabilityToColor = {{0.25f, Color::FromBytes(0xf0, 0x65, 0x4e)},
                                 {0.75f, Color::FromBytes(0xf0, 0xb8, 0x4a)},
                                 {1, Color::FromBytes(0x7f, 0xd6, 0x5a)}};
    // The snapshot is taken from the store, so the inventory has to be dispatched before this
    // call.
    UI::UpdateComponent(Named("Armour").GetComponent<PresetDurabilityUIComponent>(),
                        {.Sex = State::Sex::Male,
                         .DurabilityVisualConfig = &colours,
                         .PlayerInventoryState = store->GetSnapshot<State::PlayerInventoryState>(),
                         .ItemRegistry = Ref<Configuration::ItemRegistry>(&Configure<Configuration::ItemRegistry>())});
    // Half of 6 segments leaves 3 filled. The weapon's bar gets its colour directly and does not
    // look it up by durability.
    UI::UpdateComponent(
        Named("Weapon").GetComponent<DurabilityUIComponent>(),
        {.MaxDurability = 6, .NormalizedDurability = 0.5f, .Color = Color::FromBytes(0xf0, 0xb8, 0x4a)});
    Step(3);
    const Picture picture = Picture::Take("unit_status_effects_durability");
    // This is the colour of effect 1 in the fixture's registry, e2483e. The lowest durability
    // colour, f0654e, is another red. The rest of the panel is drawn into the picture without a
    // check of its own.
    EXPECT_GT(picture.CountNear(Color::FromBytes(0xe2, 0x48, 0x3e)), 50);
}

} // namespace
} // namespace Orvane::Battle
