#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/analytics/analytics_controller_base.h"
#include "model/match/battle_exit_events.h"
#include "rules/settings/video_settings_registry.h"
#include "state/settings/settings_state.h"

namespace Orvane::Client::Analytics {

struct PerformanceCollectedData {
    float AverageFrameTime = 0;
    float FrameTimeError = 0;
    std::uint32_t HugeFrameCount = 0;
    std::int64_t MaxMemoryAllocated = 0;
    std::int64_t MaxMemoryReserved = 0;
};

// Fed with each frame's time, in seconds.
class IPerformanceAnalyser {
public:
    virtual ~IPerformanceAnalyser() = default;
    virtual void Analyse(float frameTime) = 0;
    virtual void Apply(PerformanceCollectedData& data) = 0;
};

// The mean frame time, and the spread of the frames after the first few hundred around it.
class FrameTimeAnalyser final : public IPerformanceAnalyser {
public:
    static constexpr int FrameCountToCalculateError = 300;

    void Analyse(float frameTime) override;
    void Apply(PerformanceCollectedData& data) override;

private:
    float totalTimeMs = 0; // seconds, whatever the name says
    int frameCount = 0;
    float frameError = 0;
};

// Counts the peak frames of each run beyond the first few of it.
class HugeFramesAnalyser final : public IPerformanceAnalyser {
public:
    HugeFramesAnalyser(std::uint32_t timeThresholdMs, std::uint32_t countThreshold);

    void Analyse(float frameTime) override;
    void Apply(PerformanceCollectedData& data) override { data.HugeFrameCount = totalPikesCount; }

private:
    float timeThreshold = 0;
    std::uint32_t countThreshold = 0;
    std::uint32_t totalPikesCount = 0;
    std::uint32_t counter = 0;
};

// Reads one memory counter of the process; it keeps its last value only.
class MemoryCounterReader {
public:
    explicit MemoryCounterReader(std::string counterName) : name(std::move(counterName)) {}

    bool Valid() const { return isValid; }
    std::int64_t LastValue() const;
    void Release() { isValid = false; }

private:
    std::string name;
    bool isValid = true;
};

// The highest memory use, sampled every few seconds until the first report.
class MemoryAnalyser final : public IPerformanceAnalyser {
public:
    explicit MemoryAnalyser(std::uint32_t updatePeriod);

    void Analyse(float frameTime) override;
    void Apply(PerformanceCollectedData& data) override;

private:
    std::uint32_t updatePeriod = 0;
    std::int64_t maxMemoryAllocated = 0;
    std::int64_t maxMemoryReserved = 0;
    float timer = 0;
    MemoryCounterReader allocatedMemoryRecorder{"GC Reserved Memory"};
    MemoryCounterReader reservedMemoryRecorder{"Total Reserved Memory"};
};

// Measures frames and memory while it runs, and reports them when the player leaves a battle.
class PerformanceAnalyticsController final : public AnalyticsControllerBase {
    void Init() override;
    void OnLateFrame() override;
    void OnBattleExit(const Model::BeforeBattleExit&);
    void SetPerformanceData(AnalyticsEventBuilder& builder) const;

    Need<State::SettingsState> settingsState;
    Need<Rules::PerformanceRegistry> performanceRegistry;

    std::vector<std::unique_ptr<IPerformanceAnalyser>> performanceAnalysers;
    PerformanceCollectedData data;

    ORVANE_FIELDS(settingsState, performanceRegistry)
    ORVANE_HANDLERS(OnBattleExit)
};

} // namespace Orvane::Client::Analytics
