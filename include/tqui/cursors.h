// The cursors that the library and the host share.
#pragma once

#include <tqui/api.h>

namespace TqUI {

/// Twenty cursor handles in a fixed order. Nobody destroys them.
class TQUI_API Cursor {
public:
    enum Index : int {
        kOrbitHorizontal, ///< Orbit about the horizontal axis.
        kOrbitVertical,   ///< Orbit about the vertical axis.
        kTurn,            ///< Turn in the view plane.
        kOrbitFree,
        kZoomIn,
        kZoomOut,
        kZoomWindow,
        kRealtimeZoom,    ///< A small magnifier with a plus and a minus.
        kRealtimeZoomIn,  ///< A small magnifier with a plus.
        kRealtimeZoomOut, ///< A small magnifier with a minus.
        kOpenHand,        ///< Pan.
        kClosedHand,      ///< Pan, while dragging.
        kCrossHair,
        kPointingHand,
        kSizeNS, ///< This and the rest are the system's cursors.
        kSizeWE,
        kSizeNESW,
        kSizeNWSE,
        kSizeAll,
        kNo,
        kCount
    };

    /// Every handle is null until load.
    Cursor();
    ~Cursor();
    Cursor& operator=(const Cursor& other);

    /// A cursor that cannot be loaded stays null.
    void load();

    const HCURSOR& operator[](Index index) const { return m_handles[index]; }

private:
    HCURSOR m_handles[kCount] = {};
};

static_assert(sizeof(Cursor) == 20 * sizeof(HCURSOR));

/// Loaded together with the library: `SetCursor(g_cursor[Cursor::kOpenHand])`.
extern TQUI_API Cursor g_cursor;

} // namespace TqUI
