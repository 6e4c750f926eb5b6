#pragma once

#include <fx/geometry.h>

/// The logical side of a device context's coordinate mapping.
struct WindowMapping {
    int mode = MM_TEXT;
    CSize extent{1, 1};
    CPoint origin;

    static WindowMapping of(HDC dc) {
        WindowMapping mapping;
        mapping.mode = GetMapMode(dc);
        GetWindowExtEx(dc, &mapping.extent);
        GetWindowOrgEx(dc, &mapping.origin);
        return mapping;
    }

    /// The same scale with y growing upwards, and logical y = `top` at the top edge.
    WindowMapping flipped(int top) const { return {MM_ANISOTROPIC, {extent.cx, -extent.cy}, {0, top}}; }

    void applyTo(HDC dc) const {
        SetMapMode(dc, mode);
        SetWindowExtEx(dc, extent.cx, extent.cy, nullptr);
        SetWindowOrgEx(dc, origin.x, origin.y, nullptr);
    }
};
