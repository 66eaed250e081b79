#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/ai/ai_enable.h"
#include "battle/core/damage/damage_request.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/skills/skill_components.h"
#include "battle/core/spawning/spawn_components.h"
#include "battle/core/spawning/spawn_utils.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_blueprints.h"
#include "battle/core/units/unit_navigation.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/scene/location_groups.h"
#include "client/location_state/location_progress.h"
#include "client/quests/module.h"
#include "client/quests/quest_target_compass.h"
#include "client/quests/quest_target_controller.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "core/ids/id_of_name.h"
#include "harness/answering_process.h"
#include "harness/figures.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/current_location_data.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_progress_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/local_transform.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/active_class.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_tracking_config_registry.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"
#include "state/player/player_location_state.h"
#include "state/quests/quests_state.h"
#include "support/ai/ai_test_fixture.h"
#include "support/battle/root_bone.h"

namespace Orvane::Benchmarks {
namespace {

using namespace Battle;

// The client's following of a tracked kill quest in the fight's location: the validation of its targets, standing
// round the field and one behind the wall, and the compass of the local player, which points round the wall.
struct TrackedQuest {
    static constexpr Relay::NetworkObjectId Self{1, true, 1, 1};
    static constexpr Core::LocationId Field{1161706185};

    TrackedQuest(Testing::ContainerTest& fixture, Ecs::World& world, Ecs::Entity player) {
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.client.quests", &Client::Quests::RegisterQuestTypes);
        const Handle<StaticGroup>& group = fixture.group;
        const Ref<Store>& store = fixture.store;
        store->Dispatch(
            InitializeState::Of<Model::QuestTrackingRuntimeState>(),
            InitializeState::Of<Model::LocationProgressState>(), InitializeState(MakeRef<State::PlayerLocationState>()),
            State::PlayerCurrentLocationChangedEvent{.LocationId = Field}, InitializeState::Of<State::QuestsState>(),
            State::QuestAddedEvent{.QuestId = Hunt, .Source = State::QuestSource::Tutorial},
            InitializeState::Of<Model::PlayerInGameState>(), Model::PlayerNetworkObjectIdChangedEvent{.Id = Self});
        fixture.Configure<Rules::QuestRegistry>(R"({"hunt": {"Type": 0, "Goal": 1000}})");
        fixture.Configure<Rules::QuestTrackingConfigRegistry>(
            R"({"hunt": {"DisplayCompass": true, "MiniMapIcon": true, "InWorldIcon": true}})");
        fixture.Configure<Rules::LocationRegistry>(R"({"1161706185": {"LocationType": "Battle"}})");
        fixture.Configure<Rules::LocationKindRegistry>();
        fixture.Configure<Rules::LocationQuestRegistry>();
        fixture.Add<Client::LocationState::LocationProgressQuestProvider>();
        location = Testing::SceneTest::Spawn<LocationGroup>(group);
        location->Define(MakeRef<EcsWorld>(Ref<Ecs::World>(&world)));
        location->Define(MakeRef<PlayerEntity>(player));
        location->Define(MakeRef<Model::CurrentLocationId>(Field));
        location->Define(MakeRef<Model::CurrentLocationData>(Field, 0, 0, DateTime()));
        for (const Vector3& place : {Vector3(12, 0, 12), Vector3(-12, 0, 12), Vector3(12, 0, -12), Vector3(0, 0, -6)}) {
            const Handle<UnitGroup> unit = Testing::SceneTest::Spawn<UnitGroup>(location);
            unit->Owner().GetTransform().SetPosition(place);
            unit->Define(MakeRef<UnitIdProvider>(Core::UnitId(1)));
            unit->Owner().AddComponent<Client::Quests::KillUnitQuestTarget>();
        }
        Catalog::Get().AddFile(
            "benchmarks/compass.blueprint",
            R"(<QuestTargetCompass name="Compass" view="Arrow"><Object name="Arrow"/></QuestTargetCompass>)");
        Catalog::Get().AddFile("benchmarks/player.blueprint", R"(<UnitGroup name="Player"
            with="UnitNavigation QuestTargetController" QuestTargetController.compassBlueprint="@benchmarks/compass">
            <Object name="Root"/></UnitGroup>)");
        self = Instantiate(*Content::Load<UnitGroup>("benchmarks/player"), location->Owner());
        self->Define(Self);
        self->Owner().AddComponent<Testing::RootBone>();
        Testing::SceneTest::Spawn<Client::Quests::QuestTargetValidationProvider>(location);
        store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Tutorial,
                                                                         .QuestId = Hunt});
    }

    // Throws unless the compass shows, pointing at the target behind the wall or round it.
    void ExpectTheCompassShown() const {
        const Handle<Client::Quests::QuestTargetCompass> compass =
            self->GetComponent<Client::Quests::QuestTargetController>()->Compass();
        if (!compass || !compass->IsShown()) {
            throw std::runtime_error("The tracked quest's compass does not show");
        }
    }

    inline static const Core::QuestId Hunt = Core::IdOf<Core::QuestId>("hunt");
    Handle<LocationGroup> location;
    Handle<UnitGroup> self;
};

// The processor time of this thread in milliseconds: a frame's own, without the time that other processes of a busy
// machine held the core.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Two sides of units that the AI drives, on a checkerboard with one unit in every `Spacing` square: enemies that chase
// and strike, and allies of the players that do the same, with a player in the middle. Every other hit makes its target
// bleed, and every fighter has a skill that it casts every few actions: the enemies' sets their target on fire, the
// allies' slows the enemies around theirs. Nobody dies: between the measured steps every unit is healed to
// full, so the density stays what it was at the start and every frame of the run is a frame of the fight.
struct Fight final : Testing::AITest {
    static constexpr float Spacing = 1.6f;

    explicit Fight(int units) : AITest(WithEffects{}) {
        const Rules::EffectTargeting target{.TargetType = Rules::SkillTarget::Enemy};
        const Rules::EffectTargeting around{
            .TargetType = Rules::SkillTarget::Enemy, .AoeType = Rules::SkillAoeType::Circle, .MaxDistance = 3};
        AddEffect(
            BleedId,
            {.Type = Rules::EffectType::DamageOverTimeTag, .StackLimit = 3, .Value = 2, .Duration = 2, .TickCount = 4});
        AddEffect(BurnId, {.Type = Rules::EffectType::DamageOverTimeTag,
                           .StackLimit = 1,
                           .Value = 5,
                           .Duration = 3,
                           .TickCount = 6,
                           .IsStartImmediately = true});
        AddEffect(SlowId, {.Type = Rules::EffectType::MoveSpeedParameterEffectTag,
                           .StackLimit = 1,
                           .Value = -0.3f,
                           .Duration = 1.5f,
                           .TickCount = 1,
                           .IsStartImmediately = true});
        AddChain(BleedId, target);
        AddChain(BurnId, target);
        AddChain(SlowId, around);
        AddSkill(BurnSkill, BurnId);
        AddSkill(SlowSkill, SlowId);

        const Rules::EffectChainChanceConfig bleeding{.ChainId = Core::EffectChainId(BleedId.Value), .Chance = 0.5f};
        Rules::UnitEntry enemy = Fighter();
        enemy.WeaponParameters.Effects = {bleeding};
        enemy.AISkillParameters.SkillParameters = {Usage(BurnSkill)};
        Rules::WeaponEntry sword = Configure<Rules::WeaponRegistry>().Get(Sword);
        sword.Effects = {bleeding};
        Configure<Rules::WeaponRegistry>().Add(BleedingSword, sword);
        Configure<Rules::UnitConfigRegistry>().Add(EnemyId, enemy);
        Rules::AllyEntry ally;
        ally.ClassId = PlainClass;
        ally.Targetable = true;
        ally.AIAttackParameters = {.Enabled = true, .MinRandomGapTime = 0.1f, .MaxRandomGapTime = 0.3f};
        ally.AIChaseParameters = {.Enabled = true, .MaxChaseDistance = 12, .StopChaseDistanceOffset = -0.2f};
        ally.AISkillParameters.SkillParameters = {Usage(SlowSkill)};
        ally.AIPerceptionParameters = {.VisionRange = 10, .VisionAngle = 90, .AggressionOnVision = 100};
        Configure<Rules::AllyConfigRegistry>().Add(AllyId, ally);

        const Ecs::Entity player = SpawnPlayer(world, {});
        trackedQuest = std::make_unique<TrackedQuest>(*this, world, player);
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(units))));
        const float offset = static_cast<float>(side - 1) * Spacing / 2;
        std::vector<Ecs::Entity> allies;
        for (int index = 0; index < units; ++index) {
            const int row = index / side;
            const int column = index % side;
            const Vector3 place{static_cast<float>(column) * Spacing - offset, 0,
                                static_cast<float>(row) * Spacing - offset};
            CommandBuffer commands;
            const bool isAlly = (row + column) % 2 == 0;
            if (isAlly) {
                SpawnUtils::SpawnAlly(commands, world.Singleton<UnitBlueprints>().SelfAlly,
                                      SpawnUtils::SelfSpawnAllyRequestComponents(), {place}, AllyId, {});
            } else {
                SpawnUtils::SpawnUnit(commands, world.Singleton<UnitBlueprints>().SelfUnit,
                                      SpawnUtils::SelfSpawnUnitRequestComponents(),
                                      {EnemyId, Core::UnitPackId(), {}, place, 0});
            }
            commands.Playback(world);
            homes.emplace_back(world.Singleton<SpawnRequest>().Entity, place);
            if (isAlly) {
                const Ecs::Entity unit = homes.back().first;
                world.Set(unit, Rules::ActiveClass{.Id = PlainClass});
                world.Set(unit, Rules::WeaponPreset{.Weapon1 = {.Id = BleedingSword}});
                world.Write<MaxHealthParameter>(unit).BaseValue = 1000;
                allies.push_back(unit);
            }
            Step();
            Heal();
        }
        Step(3);
        for (const Ecs::Entity unit : allies) {
            SetParameter<MoveSpeedParameter>(world, unit, 4);
            SetParameter<RotationSpeedParameter>(world, unit, 720);
        }
        // Long enough for everyone to have found a foe, and for the compass to point the way.
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            Heal();
        }
        trackedQuest->ExpectTheCompassShown();
    }

    void TestBody() override {}

    void AddEffect(Core::EffectId id, const Rules::EffectConfigEntry& effect) {
        Configure<Rules::EffectConfigRegistry>().Add(id, effect);
    }

    // A chain of the same number that gives the effect to these targets once.
    void AddChain(Core::EffectId effect, const Rules::EffectTargeting& targets) {
        Rules::EffectChainStage stage{.Targets = targets};
        stage.Effects.push_back({.Effect = {effect}});
        Configure<Rules::EffectChainRegistry>().Add(Core::EffectChainId(effect.Value), {.OnCreate = stage});
    }

    // A skill on an enemy within reach that releases the chain of this effect.
    void AddSkill(Core::SkillId id, Core::EffectId effect) {
        Rules::SkillEntry skill{.IsTargetRequired = true, .TargetType = Rules::SkillTarget::Enemy};
        skill.SkillParameters = {.Cooldown = 2, .MaxDistance = 3, .PrepareTime = 0.1f, .CastTime = 0.1f};
        skill.SkillParameters.EffectChainSets = {
            {.EffectChains = {{.Value = Core::EffectChainId(effect.Value), .Weight = 1}}}};
        Configure<Rules::SkillRegistry>().Add(id, skill);
    }

    // Cast after every third to fifth action, at a foe within the skill's reach.
    static Rules::AISkillParameter Usage(Core::SkillId id) {
        return {.SkillId = id, .AttacksDelay = {3, 5}, .DistanceCurve = Rules::DistanceCurve::InMinMaxRange};
    }

    void Heal() {
        for (const auto [health, maxHealth] : wounded) {
            if (health->Value < maxHealth.Value) {
                health.Write().Value = maxHealth.Value;
            }
        }
    }

    struct Frames {
        std::vector<double> Milliseconds;
        std::vector<std::uint64_t> Allocations;
        double Hits = 0;
        // Effects that began, and skills cast.
        double Effects = 0;
        double Casts = 0;
        // Of the game's time that these counts cover.
        double Seconds = 0;
        double Living = 0;
        double Thinking = 0;
        // How far the units stand from where they were placed, on average, at the end.
        double DriftMeters = 0;
    };

    // Steps the fight, each step timed, and adds what happened to `into`.
    void Run(int frames, Frames& into) {
        if (!counted) {
            counted = std::make_unique<Counted>(world);
        }
        into.Milliseconds.reserve(into.Milliseconds.size() + frames);
        into.Allocations.reserve(into.Allocations.size() + frames);
        for (int frame = 0; frame < frames; ++frame) {
            const std::uint64_t allocationsBefore = allocationCount;
            const double start = ThreadMilliseconds();
            Step();
            const double end = ThreadMilliseconds();
            into.Allocations.push_back(allocationCount - allocationsBefore);
            into.Milliseconds.push_back(end - start);
            into.Hits += counted->Hits.Count();
            into.Effects += CountNew(counted->Effects.Entities());
            into.Casts += CountCasts();
            Heal();
        }
        into.Seconds += frames * Testing::BattleTest::FixedStepSeconds;
    }

    Frames Run(int frames) {
        Frames result;
        Run(frames, result);
        Look(result);
        return result;
    }

    // Who lives and thinks now, and how far they stand from where they were placed.
    void Look(Frames& into) const {
        into.Living = counted->Living.Count();
        into.Thinking = 0;
        for (const Ecs::Entity unit : counted->Thinking.Entities()) {
            into.Thinking += world.IsEnabled<AIEnable>(unit) ? 1 : 0;
        }
        into.DriftMeters = 0;
        for (const auto& [unit, home] : homes) {
            const Vector3 way = world.Get<Ecs::LocalTransform>(unit).Position - home;
            into.DriftMeters += std::sqrt(way.x * way.x + way.z * way.z) / static_cast<double>(homes.size());
        }
    }

    // Of these effects, those that were not there after the step before.
    double CountNew(std::vector<Ecs::Entity> now) {
        std::ranges::sort(now);
        double added = 0;
        for (const Ecs::Entity effect : now) {
            added += std::ranges::binary_search(lastEffects, effect) ? 0 : 1;
        }
        lastEffects = std::move(now);
        return added;
    }

    // The units that began to cast a skill in this step.
    double CountCasts() {
        casting.resize(homes.size());
        double began = 0;
        for (std::size_t index = 0; index < homes.size(); ++index) {
            const Ecs::Entity unit = homes[index].first;
            const bool isCasting =
                world.IsEnabled<ActionData>(unit) && world.Get<ActionData>(unit).Action == PlayerActions::Skill;
            began += isCasting && !casting[index] ? 1 : 0;
            casting[index] = isCasting;
        }
        return began;
    }

    std::vector<std::pair<Ecs::Entity, Vector3>> homes;
    std::vector<Ecs::Entity> lastEffects;
    std::vector<bool> casting;
    Ecs::Query<Ecs::Writable<HealthParameter>, MaxHealthParameter> wounded{world};
    // What the benchmark counts, made when the fight has begun.
    struct Counted {
        explicit Counted(Ecs::World& world) : Hits(world), Effects(world), Living(world), Thinking(world) {}

        const Ecs::Query<Ecs::With<DamageRequest>> Hits;
        const Ecs::Query<Ecs::With<EffectData>> Effects;
        const Ecs::Query<Ecs::With<UnitTag>, Ecs::Without<DeadTag>> Living;
        const Ecs::Query<Ecs::With<UnitTag, AIEnable>> Thinking;
    };
    std::unique_ptr<Counted> counted;
    std::unique_ptr<TrackedQuest> trackedQuest;
    static constexpr Core::UnitId EnemyId{90};
    static constexpr Core::AllyId AllyId{90};
    static constexpr Core::EffectId BleedId{91};
    static constexpr Core::EffectId BurnId{92};
    static constexpr Core::EffectId SlowId{93};
    static constexpr Core::SkillId BurnSkill{94};
    static constexpr Core::SkillId SlowSkill{95};
    static constexpr Core::WeaponId BleedingSword{96};
};

template <class T>
T Median(std::vector<T> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The slowest hundredth of the frames, as the mean of those.
double SlowestHundredth(std::vector<double> values) {
    std::ranges::sort(values, std::greater());
    const std::size_t count = std::max<std::size_t>(1, values.size() / 100);
    return std::accumulate(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count), 0.0) /
           static_cast<double>(count);
}

// The AI decides in every fifth step: the median of the steps of the dearest of the five phases, and that of the
// steps of the other four, so that the decision's own cost can be told from the rest.
struct DecisionSteps {
    double Deciding = 0;
    double Between = 0;
};

DecisionSteps SplitByDecision(const std::vector<double>& steps) {
    constexpr std::size_t phases = 5;
    std::array<std::vector<double>, phases> byPhase;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        byPhase[step % phases].push_back(steps[step]);
    }
    std::size_t deciding = 0;
    for (std::size_t phase = 1; phase < phases; ++phase) {
        if (Median(byPhase[phase]) > Median(byPhase[deciding])) {
            deciding = phase;
        }
    }
    std::vector<double> between;
    for (std::size_t phase = 0; phase < phases; ++phase) {
        if (phase != deciding) {
            between.insert(between.end(), byPhase[phase].begin(), byPhase[phase].end());
        }
    }
    return {Median(byPhase[deciding]), Median(between)};
}

void Report(const char* size, const Fight::Frames& frames) {
    const double seconds = frames.Seconds;
    ReportFigure(fmt::format("battle.living_units_{0}", size), frames.Living);
    ReportFigure(fmt::format("battle.ai_on_{0}", size), frames.Thinking);
    ReportFigure(fmt::format("battle.hits_per_second_{0}", size), frames.Hits / seconds);
    ReportFigure(fmt::format("battle.effects_per_second_{0}", size), frames.Effects / seconds);
    ReportFigure(fmt::format("battle.skill_casts_per_second_{0}", size), frames.Casts / seconds);
    ReportFigure(fmt::format("battle.drift_m_{0}", size), frames.DriftMeters);
}

// Of the steps of a fight, those of the run of `frames` in a row with the fastest median, the least disturbed by a
// busy machine, for the world does the same work in each. What happened stays that of all the steps, so that it does
// not hang on the timing and reads the same in every run of the same program.
Fight::Frames Quietest(const Fight::Frames& all, int frames) {
    Fight::Frames quietest = all;
    double fastest = std::numeric_limits<double>::infinity();
    for (std::size_t first = 0; first + frames <= all.Milliseconds.size(); first += frames) {
        const auto begin = static_cast<std::ptrdiff_t>(first);
        const std::vector<double> times(all.Milliseconds.begin() + begin, all.Milliseconds.begin() + begin + frames);
        const double median = Median(times);
        if (median < fastest) {
            fastest = median;
            quietest.Milliseconds = times;
            quietest.Allocations.assign(all.Allocations.begin() + begin, all.Allocations.begin() + begin + frames);
        }
    }
    return quietest;
}

// How fast the machine went around each step of a run: the median of the steps within `Reach` of it, which are
// mostly steps between two decisions of the AI (four in five), in a window kept inside the run.
std::vector<double> Pace(const std::vector<double>& steps) {
    constexpr std::size_t Reach = 25;
    std::vector<double> pace(steps.size());
    std::vector<double> window;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const std::size_t width = std::min(steps.size(), 2 * Reach + 1);
        const std::size_t first = std::min(step - std::min(step, Reach), steps.size() - width);
        const auto begin = steps.begin() + static_cast<std::ptrdiff_t>(first);
        window.assign(begin, begin + static_cast<std::ptrdiff_t>(width));
        pace[step] = Median(window);
    }
    return pace;
}

// The same fight five times from its start, `frames` steps each: the world does the same work in the same step of
// each (every count of it is the same, step by step), so what differs between them is the machine's, and each step
// counts with the median of its five times (`Unpaced`). The machine's memory changes pace in spells of 50 to 400
// steps, now in one run, now in another, and slows every step of a spell alike, by up to 1.7 times; on a busy machine
// the spells of three of the five runs can overlap, and then they make the slowest hundredth. `Paced` takes each
// step first against the pace of its own run around it (`Pace`), in the milliseconds of the median pace of all five
// runs, then at the median of its five: it does not see those spells, nor a stretch of 0.4 s or more in which the
// program itself steps slower in every run. What happened is that of one run, the same in each.
struct RepeatedFrames {
    Fight::Frames Paced;
    Fight::Frames Unpaced;
};

RepeatedFrames Repeated(int units, int frames, int repeats) {
    std::vector<Fight::Frames> runs;
    std::vector<std::vector<double>> paces;
    std::vector<double> all;
    for (int run = 0; run < repeats; ++run) {
        Fight fight(units);
        runs.push_back(fight.Run(frames));
        paces.push_back(Pace(runs.back().Milliseconds));
        all.insert(all.end(), runs.back().Milliseconds.begin(), runs.back().Milliseconds.end());
    }
    const double steadyPace = Median(all);
    RepeatedFrames result{runs.front(), runs.front()};
    std::vector<double> paced;
    std::vector<double> times;
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(frames); ++frame) {
        paced.clear();
        times.clear();
        for (std::size_t run = 0; run < runs.size(); ++run) {
            times.push_back(runs[run].Milliseconds[frame]);
            paced.push_back(times.back() / paces[run][frame] * steadyPace);
        }
        result.Paced.Milliseconds[frame] = Median(paced);
        result.Unpaced.Milliseconds[frame] = Median(times);
    }
    return result;
}

// A fight of one size in a process of its own, so that two fights can be alive at once: a process has one of
// everything that a battle uses, and its test fixture is the whole of it. It steps when told.
constexpr const char* UnitsVariable = "ORVANE_BENCHMARK_FIGHT_UNITS";

std::string Written(const Fight::Frames& frames) {
    return fmt::format("{} {} {} {} {} {} {}\n{}\n{}", frames.Hits, frames.Effects, frames.Casts, frames.Seconds,
                       frames.Living, frames.Thinking, frames.DriftMeters, fmt::join(frames.Milliseconds, " "),
                       fmt::join(frames.Allocations, " "));
}

template <class T>
std::vector<T> ReadValues(const std::string& line) {
    std::istringstream stream(line);
    std::vector<T> values;
    for (T value{}; stream >> value;) {
        values.push_back(value);
    }
    return values;
}

// Made at once, waits for orders: a number of steps to run, answered by "done", or "end", answered by the times and
// allocations of every step and what happened in all of them.
void FightInThisProcess(benchmark::State& state) {
    for (auto _ : state) {
        Fight fight(std::atoi(std::getenv(UnitsVariable)));
        AnsweringProcess::Answer("ready");
        Fight::Frames frames;
        for (std::string order = AnsweringProcess::ReadOrder(); order != "end"; order = AnsweringProcess::ReadOrder()) {
            fight.Run(std::stoi(order), frames);
            AnsweringProcess::Answer("done");
        }
        fight.Look(frames);
        AnsweringProcess::Answer(Written(frames));
    }
}

const bool isFightingProcess = AnsweringProcess::IsAnswering() &&
                               benchmark::RegisterBenchmark("FightInThisProcess", FightInThisProcess)->Iterations(1);

class FightProcess {
public:
    explicit FightProcess(int units) : process("FightInThisProcess", {{UnitsVariable, std::to_string(units)}}) {}

    // Until the fight is made and its units have found their foes.
    void AwaitReady() { Expect("ready"); }

    void Run(int frames) {
        process.Tell(std::to_string(frames));
        Expect("done");
    }

    Fight::Frames End() {
        process.Tell("end");
        const std::vector<double> counts = ReadValues<double>(process.ReadAnswer());
        Fight::Frames frames{.Milliseconds = ReadValues<double>(process.ReadAnswer()),
                             .Allocations = ReadValues<std::uint64_t>(process.ReadAnswer())};
        process.Finish();
        if (counts.size() != 7) {
            throw std::runtime_error("A fight's process answered with " + std::to_string(counts.size()) + " counts");
        }
        frames.Hits = counts[0];
        frames.Effects = counts[1];
        frames.Casts = counts[2];
        frames.Seconds = counts[3];
        frames.Living = counts[4];
        frames.Thinking = counts[5];
        frames.DriftMeters = counts[6];
        return frames;
    }

private:
    void Expect(const std::string& answer) {
        const std::string line = process.ReadAnswer();
        if (line != answer) {
            throw std::runtime_error("A fight's process answered \"" + line + "\" instead of \"" + answer + "\"");
        }
    }

    AnsweringProcess process;
};

// 200 units and 800 on four times the ground, each for three times 20 seconds of game time in fixed steps, in turns
// of `Turn` steps: how fast the machine's memory is changes from one second to the next with what else runs, so one
// size measured after the other met another machine; in turns both meet the same one, and their ratio is the
// program's. Then the first 20 seconds of the 200 five times over, for the slowest hundredth of their steps.
void FightWithoutPresentation(benchmark::State& state) {
    constexpr int Frames = 1000;
    constexpr int Runs = 3;
    // A multiple of the five steps between two decisions of the AI. The first steps of a turn find the caches cold
    // (the first takes twice as long); at 100 steps a turn that moves the medians by about 1 %.
    constexpr int Turn = 100;
    for (auto _ : state) {
        FightProcess smallFight(200);
        FightProcess largeFight(800);
        smallFight.AwaitReady();
        largeFight.AwaitReady();
        for (int done = 0; done < Runs * Frames; done += Turn) {
            smallFight.Run(Turn);
            largeFight.Run(Turn);
        }
        const Fight::Frames smallAll = smallFight.End();
        const Fight::Frames largeAll = largeFight.End();
        const RepeatedFrames repeated = Repeated(200, Frames, 5);
        const Fight::Frames& steady = repeated.Unpaced;
        const Fight::Frames small = Quietest(smallAll, Frames);
        const Fight::Frames large = Quietest(largeAll, Frames);
        ReportFigure("battle.frame_200_ms", Median(small.Milliseconds));
        ReportFigure("battle.frame_800_ms", Median(large.Milliseconds));
        ReportFigure("battle.growth_800_vs_200", Median(largeAll.Milliseconds) / Median(smallAll.Milliseconds));
        ReportFigure("battle.p99_vs_mean", SlowestHundredth(steady.Milliseconds) / Mean(steady.Milliseconds));
        ReportFigure("battle.p99_vs_mean_paced",
                     SlowestHundredth(repeated.Paced.Milliseconds) / Mean(repeated.Paced.Milliseconds));
        ReportFigure("battle.p99_vs_mean_of_one_run", SlowestHundredth(small.Milliseconds) / Mean(small.Milliseconds));
        const DecisionSteps decisions = SplitByDecision(steady.Milliseconds);
        ReportFigure("battle.decision_step_200_ms", decisions.Deciding);
        ReportFigure("battle.step_between_200_ms", decisions.Between);
        ReportFigure("battle.frame_allocations", static_cast<double>(Median(small.Allocations)));
        Report("200", small);
        Report("800", large);
    }
}
BENCHMARK(FightWithoutPresentation)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace Orvane::Benchmarks
