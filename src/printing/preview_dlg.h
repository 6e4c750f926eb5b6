#pragma once

#include "imaging/bitmap_painting.h"
#include "printing/preview_page.h"
#include "printing/preview_painting.h"
#include "printing/preview_view.h"

#include <fx/dialog.h>
#include <fx/menu.h>
#include <tqui/cursors.h>

/// Shows the sheet as it would be printed, with the print dialog's plot style. Only zooming renders it again.
class CPreviewDlg : public CDialog {
public:
    explicit CPreviewDlg(const PreviewJob& job, CWnd* parent = nullptr);

protected:
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    /// A bitmap in the window's own format, with a context of its own: converting pixels or creating a
    /// context would each take longer than the rest of a pan step.
    struct Surface {
        Surface(HWND window, CSize pixels)
            : size(pixels), bitmap(CBitmap::Compatible(CClientDC(window), pixels)), dc(bitmap) {}

        CSize size;
        CBitmap bitmap;
        BitmapDC dc;
    };

    LRESULT OnCreate();
    void OnSize(UINT type, CSize clientSize);
    void OnPaint();
    bool OnEraseBkgnd(CDC& dc);
    bool OnSetCursor(UINT hitTest);

    bool OnMouseWheel(short delta, CPoint screenPoint);
    void OnLButtonDown(UINT keyFlags, CPoint point);
    void OnMButtonDown(UINT keyFlags, CPoint point);
    void OnButtonUp();
    void OnCaptureChanged();
    void OnMouseMove(UINT keyFlags, CPoint point);
    void OnRButtonDown(UINT keyFlags, CPoint point);
    LRESULT OnGetDlgCode();
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags);

    void OnPan();
    void OnZoom();
    void OnZoomFit();

    void renderPage();
    /// Paints all of the client area, or a step of a pan.
    void paint(const CDC& window, bool step = false);
    void startDrag(CPoint point);
    void zoomStep(bool in);
    void showNewZoom();
    TqUI::Cursor::Index currentCursor() const;
    void updateCursor() const;

    PreviewJob m_job;
    PlotStyleSettings m_plotStyle;
    PreviewView m_view;
    /// The rendered sheet.
    std::optional<Surface> m_page;
    /// What the last paint left on the window.
    PreviewPicture m_picture;
    CMenu m_menu;

    /// The sheet has to be rendered before it is painted.
    bool m_dirty = true;
    bool m_firstPaint = true;
    /// Whether the left button zooms or pans.
    bool m_zoomMode = true;
    bool m_leftDragging = false;
    bool m_middlePanning = false;
    /// Where the pointer was at the last step of a drag.
    CPoint m_last;
    /// The window's context while a drag lasts: getting it anew for each step would cost a third of a step.
    std::optional<CClientDC> m_dragDC;
};
