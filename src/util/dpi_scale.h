// Sizes that are laid out in pixels are given for a screen of 96 DPI. A DpiScale gives their size on a
// screen of another.
#pragma once

#include <fx/geometry.h>

class DpiScale {
public:
    static constexpr int kDesignDpi = 96;

    /// A DPI of 0 or less, which no screen has, is taken for the design's own.
    constexpr explicit DpiScale(int dpi = kDesignDpi) : m_dpi(dpi > 0 ? dpi : kDesignDpi) {}

    constexpr int dpi() const { return m_dpi; }

    /// To the nearest pixel, halves away from zero, so that at 96 DPI every size stays as it is.
    constexpr int operator()(int pixels) const {
        const long long scaled = 2LL * pixels * m_dpi;
        return static_cast<int>((scaled + (scaled < 0 ? -kDesignDpi : kDesignDpi)) / (2 * kDesignDpi));
    }
    constexpr CSize operator()(CSize size) const { return {(*this)(size.cx), (*this)(size.cy)}; }
    constexpr CPoint operator()(CPoint point) const { return {(*this)(point.x), (*this)(point.y)}; }

private:
    int m_dpi;
};
