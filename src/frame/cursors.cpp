#include <tqui/cursors.h>

#include "resources/cursors_ids.h"

#include <iterator>

namespace TqUI {

Cursor::Cursor() = default;
Cursor::~Cursor() = default;
Cursor& Cursor::operator=(const Cursor&) = default;

void Cursor::load() {
    constexpr WORD kOwn[] = {
        IDCUR_ORBIT_HORIZONTAL, IDCUR_ORBIT_VERTICAL,    IDCUR_TURN,        IDCUR_ORBIT_FREE,
        IDCUR_ZOOM_IN,          IDCUR_ZOOM_OUT,          IDCUR_ZOOM_WINDOW, IDCUR_REALTIME_ZOOM,
        IDCUR_REALTIME_ZOOM_IN, IDCUR_REALTIME_ZOOM_OUT, IDCUR_OPEN_HAND,   IDCUR_CLOSED_HAND,
        IDCUR_CROSS_HAIR,       IDCUR_POINTING_HAND,
    };
    const char* const kSystem[] = {IDC_SIZENS, IDC_SIZEWE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZEALL, IDC_NO};
    static_assert(std::size(kOwn) + std::size(kSystem) == kCount);

    HCURSOR* handle = m_handles;
    for (const WORD id : kOwn)
        *handle++ = LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id));
    for (const char* id : kSystem)
        *handle++ = LoadCursorA(nullptr, id);
}

} // namespace TqUI
