/*
 * Tracks one download at a time through events that overwrite a single shared state. A start opens
 * the run, progress events move it, and a completion or a failure closes it by dropping
 * IsInProgress. Nothing here checks that order, so the senders have to keep it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/types/fields.h"

namespace Orvane::Model {

enum class DownloadError : std::uint16_t { None, StorageSpace, Other, Canceled };
ORVANE_ENUM(DownloadError, None, StorageSpace, Other, Canceled)

// The download of content that the package does not hold, as the download button and its tooltip show it.
struct DownloadState final : IMutableState {
    bool IsInProgress = false;
    std::int64_t TotalBytes = 0;
    float Progress = 0;
    DownloadError Error = DownloadError::None;
    std::string ErrorMessage;
    // The last failure came while a location that must be downloaded was being loaded.
    bool IsDownloadableLocation = false;
    // None of the events below touch these four text ids, so they carry over from one download to
    // the next.
    Core::UILocalizationId NoSpaceErrorHeader;
    Core::UILocalizationId NoSpaceErrorFormat;
    Core::UILocalizationId OtherErrorHeader;
    Core::UILocalizationId OkayButtonText;
};

struct DownloadStartedEvent : EventSource<DownloadState> {
    std::int64_t TotalBytes = 0;

    void ApplyTo(DownloadState& state) const {
        state.Progress = 0;
        state.IsInProgress = true;
        state.TotalBytes = TotalBytes;
        // ErrorMessage and IsDownloadableLocation still hold the last failure's values after this,
        // so they mean something only while Error is not None.
        state.Error = DownloadError::None;
    }
};

struct DownloadProgressChangedEvent : EventSource<DownloadState> {
    float Value = 0;

    void ApplyTo(DownloadState& state) const { state.Progress = Value; }
};

struct DownloadCompletedEvent : EventSource<DownloadState> {
    void ApplyTo(DownloadState& state) const {
        state.IsInProgress = false;
        // Set outright, so a run whose last report was 0.97 still ends at 1.
        state.Progress = 1;
    }
};

struct DownloadFailedEvent : EventSource<DownloadState> {
    DownloadError Error = DownloadError::None;
    std::string Message;
    bool IsDownloadableLocation = false;

    void ApplyTo(DownloadState& state) const {
        state.ErrorMessage = Message;
        // Progress and TotalBytes stay where the run stopped, until the next start replaces them.
        state.IsInProgress = false;
        state.Error = Error;
        state.IsDownloadableLocation = IsDownloadableLocation;
    }
};

} // namespace Orvane::Model
