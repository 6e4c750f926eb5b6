/*
 * Shows a rendered page on screen and lets the user pan and zoom it by mouse, key or popup menu.
 * m_view holds zoom and position, m_page the bitmap rendered at that zoom; a new zoom sets
 * m_dirty, and the next OnPaint renders again, while panning only moves the bitmap. A drag lasts
 * as long as the mouse capture: startDrag takes it, and OnCaptureChanged clears the drag's state
 * however it was lost.
 */
#include "printing/preview_dlg.h"

#include "controls/dialog_texts.h"
#include "printing/print_settings.h"
#include "resources/print_ids.h"

using TqUI::Cursor;

namespace {

constexpr LanguageText kTitle{
    "PreviewDlgCaption",
    "Print Preview - Press ESC  or Enter to exit, Right click mouse button to popup menu"};

constexpr DialogText kMenuTexts[] = {
    {ID_PREVIEW_PAN, "PreviewPan", "&Pan"},
    {ID_PREVIEW_ZOOM, "PreviewZoom", "&Zoom"},
    {ID_PREVIEW_ZOOM_FIT, "PreviewZoomFit", "Zoom &Fit"},
    {ID_PREVIEW_EXIT, "PreviewExit", "E&xit"},
};

} // namespace

CPreviewDlg::CPreviewDlg(const PreviewJob& job, CWnd* parent)
    : CDialog(IDD_PREVIEW, parent), m_job(job), m_view(job.physicalSize) {}

const fx::MessageMap& CPreviewDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onMessage<&CPreviewDlg::OnCreate>(WM_CREATE),
            fx::onSize<&CPreviewDlg::OnSize>(),
            fx::onPaint<&CPreviewDlg::OnPaint>(),
            fx::onEraseBkgnd<&CPreviewDlg::OnEraseBkgnd>(),
            fx::onSetCursor<&CPreviewDlg::OnSetCursor>(),
            fx::onMouseWheel<&CPreviewDlg::OnMouseWheel>(),
            fx::onMouse<&CPreviewDlg::OnLButtonDown>(WM_LBUTTONDOWN),
            fx::onMouse<&CPreviewDlg::OnMButtonDown>(WM_MBUTTONDOWN),
            fx::onMessage<&CPreviewDlg::OnButtonUp>(WM_LBUTTONUP),
            fx::onMessage<&CPreviewDlg::OnButtonUp>(WM_MBUTTONUP),
            fx::onMessage<&CPreviewDlg::OnCaptureChanged>(WM_CAPTURECHANGED),
            fx::onMouse<&CPreviewDlg::OnMouseMove>(WM_MOUSEMOVE),
            fx::onMouse<&CPreviewDlg::OnRButtonDown>(WM_RBUTTONDOWN),
            fx::onMessage<&CPreviewDlg::OnGetDlgCode>(WM_GETDLGCODE),
            fx::onKey<&CPreviewDlg::OnKeyDown>(WM_KEYDOWN),
            fx::onCommand<&CPreviewDlg::OnPan>(ID_PREVIEW_PAN),
            fx::onCommand<&CPreviewDlg::OnZoom>(ID_PREVIEW_ZOOM),
            fx::onCommand<&CPreviewDlg::OnZoomFit>(ID_PREVIEW_ZOOM_FIT),
            fx::onCommand<&CPreviewDlg::OnOK>(ID_PREVIEW_EXIT),
        },
    };
    return map;
}

LRESULT CPreviewDlg::OnCreate() {
    if (Default() == -1)
        return -1;
    // WM_CREATE comes before WM_INITDIALOG, so the menu is there when OnInitDialog sets its texts.
    m_menu = CMenu::Load(IDR_PREVIEW_MENU);
    return 0;
}

bool CPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(kTitle.lookUp());
    for (const auto& [command, key, english] : kMenuTexts)
        m_menu.SetText(command, ReadLanguageTextDLL(key, english));
    // The result can be ignored: without a stored style m_plotStyle is filled with defaults.
    loadPlotStyleDialogFromRegistry(printPlotStyleKey(), &m_plotStyle);

    // Sent, not posted, so that OnSize has recorded the maximised client size before fit works
    // with it.
    SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    m_view.fit();
    // Only now: maximising shows the window, which may have been painted before there was a zoom.
    m_dirty = m_firstPaint = m_zoomMode = true;
    Invalidate();
    return true;
}

void CPreviewDlg::OnSize(UINT, CSize clientSize) {
    m_view.setClientSize(clientSize);
    Invalidate();
}

void CPreviewDlg::OnPaint() {
    // The first paint leaves the sheet out, so that the window is up while it is rendered.
    if (m_dirty && !m_firstPaint)
        renderPage();
    // The temporary device context is gone at the end of this statement, so the first paint is
    // complete before RedrawWindow brings on the second, which renders the sheet.
    paint(CPaintDC(*this));
    if (std::exchange(m_firstPaint, false))
        RedrawWindow();
}

void CPreviewDlg::renderPage() {
    const CWaitCursor waiting;
    m_dirty = false;
    CDib page;
    renderPreviewPage(page, m_job, m_plotStyle, m_view.zoom());
    // The old bitmap goes even when nothing was rendered, so a page of a former zoom is not shown
    // at the new one.
    m_page.reset();
    if (!page.isEmpty())
        page.draw(m_page.emplace(*this, CSize(page.getWidth(), page.getHeight())).dc, 0, 0, SRCCOPY);
}

void CPreviewDlg::paint(const CDC& window, bool step) {
    const CRect client({}, m_view.clientSize());
    // During a pan step the last picture is passed along. m_picture may serve as both input and
    // result, since it is assigned only after the call has returned.
    const PreviewPicture* before = step ? &m_picture : nullptr;
    m_picture =
        m_page ? paintPreview(window, client, m_page->dc, CRect(m_view.pageOrigin(), m_page->size), before)
               : paintPreview(window, client, nullptr, {}, before);
}

bool CPreviewDlg::OnEraseBkgnd(CDC&) {
    // Claims the background as erased, because filling it before each paint would make the preview
    // flicker.
    return true;
}

bool CPreviewDlg::OnSetCursor(UINT hitTest) {
    if (hitTest != HTCLIENT)
        return Default();
    updateCursor();
    return true;
}

bool CPreviewDlg::OnMouseWheel(short delta, CPoint) {
    // The sign alone counts: one message is one step, however far the wheel turned.
    zoomStep(delta > 0);
    return true;
}

void CPreviewDlg::OnLButtonDown(UINT, CPoint point) {
    m_leftDragging = true;
    startDrag(point);
}

void CPreviewDlg::OnMButtonDown(UINT, CPoint point) {
    m_middlePanning = true;
    startDrag(point);
}

void CPreviewDlg::startDrag(CPoint point) {
    m_last = point;
    // Without the capture a button released outside the window would leave the drag running.
    if (GetCapture() != *this)
        SetCapture(*this);
    if (!m_dragDC)
        m_dragDC.emplace(*this);
    updateCursor();
}

void CPreviewDlg::OnButtonUp() {
    // Sends WM_CAPTURECHANGED, and OnCaptureChanged does the rest.
    ReleaseCapture();
}

void CPreviewDlg::OnCaptureChanged() {
    m_leftDragging = m_middlePanning = false;
    m_dragDC.reset();
    updateCursor();
}

void CPreviewDlg::OnMouseMove(UINT, CPoint point) {
    if (m_middlePanning || (m_leftDragging && !m_zoomMode)) {
        // Moving from (100, 100) to (110, 95) shifts the view by (10, -5) and makes the new point
        // the start of the next step.
        m_view.pan(point - std::exchange(m_last, point));
        // At once: the way through WM_PAINT costs more than the painting. What is grey stays so.
        paint(*m_dragDC, true);
    } else if (m_leftDragging && point.y != m_last.y) {
        // Upwards zooms in: from y 200 to 195 the test is 195 < 200. A purely sideways move is
        // ignored.
        zoomStep(point.y < std::exchange(m_last, point).y);
    }
}

void CPreviewDlg::OnRButtonDown(UINT, CPoint point) {
    m_menu.Check(ID_PREVIEW_ZOOM, m_zoomMode);
    m_menu.Check(ID_PREVIEW_PAN, !m_zoomMode);
    CMenu::Track(GetSubMenu(m_menu, 0), ClientToScreen(point), *this);
}

LRESULT CPreviewDlg::OnGetDlgCode() {
    // Or the dialog manager takes the letter keys for mnemonics, and beeps at finding none.
    return DLGC_WANTCHARS;
}

void CPreviewDlg::OnKeyDown(UINT key, UINT, UINT) {
    // Key codes of letters are the capitals, with or without Shift.
    switch (key) {
    case 'F':
        return OnZoomFit();
    case 'P':
        return OnPan();
    case 'Z':
        return OnZoom();
    default:
        Default();
    }
}

void CPreviewDlg::OnPan() {
    m_zoomMode = false;
    updateCursor();
}

void CPreviewDlg::OnZoom() {
    m_zoomMode = true;
    updateCursor();
}

void CPreviewDlg::OnZoomFit() {
    m_view.fit();
    showNewZoom();
}

void CPreviewDlg::zoomStep(bool in) {
    if (in ? m_view.zoomIn() : m_view.zoomOut())
        showNewZoom();
}

void CPreviewDlg::showNewZoom() {
    // The flag has to be up before RedrawWindow, whose paint renders the page. The cursor follows
    // the new zoom, which may have reached a limit.
    m_dirty = true;
    RedrawWindow();
    updateCursor();
}

Cursor::Index CPreviewDlg::currentCursor() const {
    // The middle button pans in either mode, so it is tested before the mode.
    if (m_middlePanning)
        return Cursor::kClosedHand;
    if (!m_zoomMode)
        return m_leftDragging ? Cursor::kClosedHand : Cursor::kOpenHand;
    if (m_view.isLargest())
        return Cursor::kRealtimeZoomOut;
    return m_view.isSmallest() ? Cursor::kRealtimeZoomIn : Cursor::kRealtimeZoom;
}

void CPreviewDlg::updateCursor() const {
    SetCursor(TqUI::g_cursor[currentCursor()]);
}
