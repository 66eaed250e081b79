/*
 * Measures frame times and the process's memory during play and reports them in one analytics
 * event. Init builds the analysers, OnLateFrame hands the same frame time to each of them, and
 * OnBattleExit has each write its own fields of the shared data before the event is sent. The
 * event's builder callback reads that data, so collecting has to come before sending.
 */
#include "client/analytics/performance_analytics.h"

#include <cmath>
#include <fstream>

#include "client/analytics/analytics_vocabulary.h"
#include "platform/base/clock.h"
#include "platform/device/device.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"

namespace Orvane::Client::Analytics {

void FrameTimeAnalyser::Analyse(float frameTime) {
    totalTimeMs += frameTime;
    frameCount += 1;
    // The count already includes this frame, so the 300th frame is the first to add to the error.
    // With 299 frames of 0.02 and then one of 0.32, the mean is 0.021 and the deviation -0.299.
    if (frameCount >= FrameCountToCalculateError) {
        const float deviation = totalTimeMs / static_cast<float>(frameCount) - frameTime;
        frameError += deviation * deviation;
    }
}

void FrameTimeAnalyser::Apply(PerformanceCollectedData& data) {
    // With no frames the mean would be zero divided by zero; returning leaves the zeros that the
    // controller has just put in data.
    if (frameCount == 0) {
        return;
    }
    data.AverageFrameTime = totalTimeMs / static_cast<float>(frameCount);
    data.FrameTimeError = std::sqrt(frameError / static_cast<float>(frameCount));
}

// The threshold is kept in seconds to match the frame times: 100 ms becomes 0.1.
HugeFramesAnalyser::HugeFramesAnalyser(std::uint32_t timeThresholdMs, std::uint32_t countThreshold)
    : timeThreshold(static_cast<float>(timeThresholdMs) / 1000.0f), countThreshold(countThreshold) {}

void HugeFramesAnalyser::Analyse(float frameTime) {
    // One frame under the threshold ends the run; a frame exactly at it still counts as huge.
    if (frameTime < timeThreshold) {
        counter = 0;
        return;
    }
    counter += 1;
    // With a countThreshold of 3, a run of five huge frames adds three: the third, fourth and
    // fifth.
    if (counter >= countThreshold) {
        totalPikesCount += 1;
    }
}

// The process's memory as the system counts it, in bytes: its reserved address space and what of it is resident.
std::int64_t MemoryCounterReader::LastValue() const {
    // The first two numbers in statm are the total and the resident size in pages. If the file
    // can't be read, both stay zero.
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = 0;
    statm >> sizePages >> residentPages;
    constexpr std::int64_t PageSize = 4096;
    return (name == "Total Reserved Memory" ? sizePages : residentPages) * PageSize;
}

MemoryAnalyser::MemoryAnalyser(std::uint32_t updatePeriod) : updatePeriod(updatePeriod) {}

void MemoryAnalyser::Analyse(float frameTime) {
    timer += frameTime;
    // The first sample waits for a full period, and the timer then restarts from zero.
    if (timer < static_cast<float>(updatePeriod)) {
        return;
    }
    timer = 0;
    if (allocatedMemoryRecorder.Valid()) {
        maxMemoryAllocated = std::max(maxMemoryAllocated, allocatedMemoryRecorder.LastValue());
    }
    if (reservedMemoryRecorder.Valid()) {
        maxMemoryReserved = std::max(maxMemoryReserved, reservedMemoryRecorder.LastValue());
    }
}

void MemoryAnalyser::Apply(PerformanceCollectedData& data) {
    data.MaxMemoryAllocated = maxMemoryAllocated;
    data.MaxMemoryReserved = maxMemoryReserved;
    allocatedMemoryRecorder.Release();
    reservedMemoryRecorder.Release();
}

void PerformanceAnalyticsController::Init() {
    const Rules::PerformanceRegistryEntry& entry = performanceRegistry->GetSingleton();
    // Running Init again replaces the analysers instead of adding a second set.
    performanceAnalysers.clear();
    performanceAnalysers.push_back(std::make_unique<FrameTimeAnalyser>());
    performanceAnalysers.push_back(
        std::make_unique<HugeFramesAnalyser>(entry.HugeFrameThresholdMs, entry.ContinuousHugeFrameCount));
    performanceAnalysers.push_back(std::make_unique<MemoryAnalyser>(entry.MemoryPeriod));
}

void PerformanceAnalyticsController::OnLateFrame() {
    if (!IsEnabled()) {
        return;
    }
    const float frameTime = Clock::DeltaTime();
    for (const auto& analyser : performanceAnalysers) {
        analyser->Analyse(frameTime);
    }
}

void PerformanceAnalyticsController::OnBattleExit(const Model::BeforeBattleExit& /*event*/) {
    // Clears the last report's values, since an analyser may return without writing its fields.
    data = {};
    for (const auto& analyser : performanceAnalysers) {
        analyser->Apply(data);
    }
    SendEvent(AnalyticsEvents::EventGroups::Performance, AnalyticsEvents::Performance::OnLocationExit,
              [this](AnalyticsEventBuilder& builder) { SetPerformanceData(builder); });
}

void PerformanceAnalyticsController::SetPerformanceData(AnalyticsEventBuilder& builder) const {
    namespace Keys = AnalyticsParameters::Performance;
    const DeviceInfo& device = Device::Info();
    // The display's own name for the renderer wins; the device's name stands in when it is empty.
    const std::string renderer = Render::Display::RendererName();
    builder.SetCustom(Keys::GraphicsGameQuality, settingsState->QualityLevel)
        .SetCustom(Keys::GraphicsDeviceName, renderer.empty() ? device.GraphicsDeviceName : renderer)
        .SetCustom(Keys::GraphicsDeviceVersion, device.GraphicsDeviceVersion)
        .SetCustom(Keys::GraphicsMemorySize, device.GraphicsMemorySize)
        .SetCustom(Keys::SystemMemorySize, device.SystemMemorySize)
        .SetCustom(Keys::ScreenWidth, Render::Screen::Width())
        .SetCustom(Keys::ScreenHeight, Render::Screen::Height())
        .SetCustom(Keys::AverageFrameTime, static_cast<double>(data.AverageFrameTime))
        .SetCustom(Keys::FrameTimeError, static_cast<double>(data.FrameTimeError))
        .SetCustom(Keys::HugeFrameCount, static_cast<std::int64_t>(data.HugeFrameCount))
        .SetCustom(Keys::MaxAllocatedMemory, data.MaxMemoryAllocated)
        .SetCustom(Keys::MaxReservedMemory, data.MaxMemoryReserved);
}

} // namespace Orvane::Client::Analytics
