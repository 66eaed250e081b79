/*
 * Evaluates the growing values for one rank or for a run of ranks. A single progression has a
 * closed form, while several at once must be walked number by number, since each gain can depend
 * on the value that the others helped to reach. The running value stays a float throughout, and
 * Narrow converts only what is handed out.
 */
#include "configuration/values/progressive.h"

#include <limits>

#include "platform/base/math/scalar.h"
#include "relay/codecs/record_codec.h"

namespace Orvane::Configuration {
namespace {

template <class T>
T Narrow(float value) {
    if constexpr (std::is_same_v<T, float>) {
        return value;
    } else {
        // Goes through int, so 2.9 gives 2, and for a byte 300.7 gives 300 and then 44.
        return static_cast<T>(TruncateToInt(value));
    }
}

template <class T>
std::vector<T> AddUpSteps(T baseValue, std::span<const Progression> progressions, int count) {
    auto value = static_cast<float>(baseValue);
    // The lambda carries the running value from call to call, so it relies on Tabulate asking for
    // 0, 1, 2 and so on in order. Fractions are kept between ranks: 1 growing by 0.5 at each gives
    // 1, 1, 2.
    return Tabulate(count, [&](std::uint16_t number) {
        value += GetNextDelta(progressions, number, value);
        return Narrow<T>(value);
    });
}

bool EndsPeriod(std::uint16_t rank, int period) {
    // The sum is an int and does not wrap at rank 65535. A period of 0 never ends, and the test
    // for it also guards the division. A period of 5 ends at ranks 4 and 9.
    return period != 0 && (rank + 1) % period == 0;
}

} // namespace

template <class T>
T Progressive<T>::GetByRank(std::uint16_t rank) const {
    return Narrow<T>(Progression.GetByNumber(static_cast<float>(BaseValue), rank));
}

template <class T>
std::vector<T> Progressive<T>::GetSource(int count) const {
    return AddUpSteps(BaseValue, {&Progression, 1}, count);
}

template <class T>
T MultiProgressive<T>::GetByRank(std::uint16_t rank) const {
    // Returns the base as it is, without the trip through float, which cannot hold every large int
    // exactly.
    if (rank == 0 || Progressions.empty()) {
        return BaseValue;
    }
    auto value = static_cast<float>(BaseValue);
    if (Progressions.size() == 1) {
        return Narrow<T>(Progressions[0].GetByNumber(value, rank));
    }
    // The counter is an int because a 16-bit one could never pass a rank of 65535, and the loop
    // would not end.
    for (int number = 0; number <= rank; ++number) {
        value += GetNextDelta(Progressions, static_cast<std::uint16_t>(number), value);
    }
    return Narrow<T>(value);
}

template <class T>
std::vector<T> MultiProgressive<T>::GetSource(int count) const {
    return AddUpSteps(BaseValue, Progressions, count);
}

template <class T>
int MultiProgressive<T>::GetNextMilestoneByRank(int rank) const {
    int nearest = std::numeric_limits<int>::max();
    for (const Progression& progression : Progressions) {
        if (const int frequency = progression.IncreaseFrequency; frequency >= 2) {
            // Finds the first multiple of the frequency above rank + 1; the final - 1 turns it
            // back into a rank. At rank 4, a frequency of 5 gives 10 and one of 3 gives 6, so the
            // answer is 5. A step at the given rank itself does not count.
            nearest = Min(nearest, ((rank + 1) / frequency + 1) * frequency);
        }
    }
    return nearest - 1;
}

// The member templates are defined in this source file, so another element type needs its own line
// here to link.
template struct Progressive<int>;
template struct Progressive<float>;
template struct MultiProgressive<int>;
template struct MultiProgressive<float>;
template struct MultiProgressive<std::uint8_t>;

int MultiProgressiveIntervalInt::GetByRank(std::uint16_t rank) const {
    if (rank == 0 || Intervals.empty()) {
        return BaseValue;
    }
    auto value = static_cast<float>(BaseValue);
    for (int number = 0; number <= rank; ++number) {
        // A number outside the intervals keeps the value reached so far. The steps follow the
        // overall number and do not restart where an interval begins.
        if (const IntervalToProgressions* interval = TryGetIntervalProgressiveIntervalInt(number + 1)) {
            value += GetNextDelta(interval->Progressions, static_cast<std::uint16_t>(number), value);
        }
    }
    return Narrow<int>(value);
}

std::vector<int> MultiProgressiveIntervalInt::GetSource(int count) const {
    // Walks again from number 0 for each rank, so the work grows with the square of the count.
    return Tabulate(count, [this](std::uint16_t rank) { return GetByRank(rank); });
}

const IntervalToProgressions* MultiProgressiveIntervalInt::TryGetIntervalProgressiveIntervalInt(int index) const {
    return FindFirst(Intervals, [&](const IntervalToProgressions& pair) { return pair.Interval.Include(index); });
}

std::optional<int> PeriodicProgressiveInt::GetByRank(std::uint16_t rank) const {
    if (rank == 0 || !EndsPeriod(rank, Period)) {
        return std::nullopt;
    }
    // Counts all steps up to the rank, including those inside a period.
    return Narrow<int>(Progression.GetByNumber(static_cast<float>(BaseValue), rank));
}

std::vector<std::optional<int>> PeriodicProgressiveInt::GetSource(int count) const {
    auto value = static_cast<float>(BaseValue);
    return Tabulate(count, [&](std::uint16_t rank) -> std::optional<int> {
        if (!EndsPeriod(rank, Period)) {
            return std::nullopt;
        }
        // Gains between the ends of periods are not added. With a base of 0, a period of 10 and 1
        // added every 5, rank 9 gives 1 here but 2 in GetByRank.
        value += Progression.GetNextDelta(rank, value);
        return Narrow<int>(value);
    });
}

// The progression type is sent as one byte although its enum is 16 bits wide; its values 0 and 1
// fit.
void RegisterProgressionCodecs() {
    using ProgressionCodec = Relay::RecordCodec<Progression, Relay::SentAs<std::uint8_t>(&Progression::ProgressionType),
                                                &Progression::IncreaseFrequency, &Progression::IncreaseCoefficient>;
    using ProgressiveIntCodec = Relay::RecordCodec<ProgressiveInt>;
    Relay::RegisterCodecs<ProgressionCodec, ProgressiveIntCodec>();
}

} // namespace Orvane::Configuration
