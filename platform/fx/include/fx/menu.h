// Popup menus.
#pragma once

#include <fx/geometry.h>
#include <fx/handle.h>

namespace fx {
struct DestroyMenuHandle {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
} // namespace fx

/// Owns a menu and its submenus.
class CMenu : public fx::UniqueHandle<HMENU, fx::DestroyMenuHandle> {
public:
    using UniqueHandle::UniqueHandle;

    static CMenu Popup() { return CMenu(CreatePopupMenu()); }
    static CMenu Load(UINT resourceId, HINSTANCE module = AfxGetResourceHandle()) {
        return CMenu(LoadMenuA(module, MAKEINTRESOURCEA(resourceId)));
    }

    void Append(UINT command, const char* text) { AppendMenuA(*this, MF_STRING, command, text); }
    void SetText(UINT command, const char* text) { ModifyMenuA(*this, command, MF_STRING, command, text); }
    void Check(UINT command, bool checked) {
        CheckMenuItem(*this, command, checked ? MF_CHECKED : MF_UNCHECKED);
    }

    /// Opens a popup menu with its top-left corner at the point; the owner gets the chosen command.
    static void Track(HMENU popup, CPoint screenPoint, HWND owner) {
        TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, screenPoint.x, screenPoint.y, 0, owner,
                       nullptr);
    }
};
