#pragma once

#include <cstdint>

#include "core/container/data.h"

namespace Orvane::Rules {

// The floor that is being played. It lives in the static group, so that its counters outlast the scene of each stage.
// Times are seconds of the battle server's clock.
class MazeFloorState final : public Data {
public:
    struct TimerState {
        float StartTime = 0;
        float PauseDuration = 0;
        float PenaltyDuration = 0;
    };

    struct PauseState {
        float StartTime = 0;
        float EndTime = 0;
    };

    MazeFloorState(std::uint16_t floorIndex, int stagesCount) : FloorIndex(floorIndex), StagesCount(stagesCount) {}

    const TimerState& Timer() const { return timer; }
    const PauseState& CurrentPause() const { return currentPause; }
    int CompletedArenasCount() const { return completedArenasCount; }
    int CurrentStageIndex() const { return currentStageIndex; }
    int ResurrectionsCount() const { return resurrectionsCount; }

    void StartTimer(float startTime) { timer.StartTime = startTime; }
    void ChangePauseDuration(float value) { timer.PauseDuration = value; }
    void ChangePenaltyDuration(float value) { timer.PenaltyDuration = value; }
    void UpdatePause(float startTime, float endTime) { currentPause = {startTime, endTime}; }
    void ChangeResurrectionsCount(int value) { resurrectionsCount = value; }
    void ChangeCurrentStageIndex(int value) { currentStageIndex = value; }
    void ChangeCompletedArenasCount(int value) { completedArenasCount = value; }

    const std::uint16_t FloorIndex;
    const int StagesCount;

private:
    TimerState timer;
    PauseState currentPause;
    int completedArenasCount = 0;
    int currentStageIndex = 0;
    int resurrectionsCount = 0;
};

} // namespace Orvane::Rules
