/*
 * Fills its client area with one colour, or leaves it untouched when unfilled.
 */
#include "controls/static_np.h"

const fx::MessageMap& CStaticNP::GetMessageMap() const {
    static const fx::MessageMap map{
        CPaintedStatic::GetMessageMap(),
        {
            fx::onEraseBkgnd<&CStaticNP::OnEraseBkgnd>(),
            fx::onPaint<&CStaticNP::OnPaint>(),
        },
    };
    return map;
}

void CStaticNP::OnPaint() {
    // Needed even when unfilled: it validates the update region, without which WM_PAINT would keep
    // coming.
    const CPaintDC dc(m_hWnd);
    if (m_filled)
        dc.FillSolidRect(GetClientRect(), m_color);
}
