// Moments in time.
#pragma once

#include <fx/api.h>

#include <compare>
#include <cstdint>

/// A moment, in whole seconds since the start of 1970 (UTC).
class CTime {
public:
    CTime() = default;
    explicit CTime(const FILETIME& utc) {
        const uint64_t ticks = uint64_t{utc.dwHighDateTime} << 32 | utc.dwLowDateTime;
        m_seconds = static_cast<int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970;
    }

    int64_t GetTime() const { return m_seconds; }

    friend auto operator<=>(const CTime&, const CTime&) = default;

private:
    static constexpr uint64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;

    int64_t m_seconds = 0;
};
