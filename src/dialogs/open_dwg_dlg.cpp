#include "dialogs/open_dwg_dlg.h"

#include "resources/file_dialogs_ids.h"
#include "util/files.h"

#include <tqio/tqio.h>
#include <tqui/language.h>

namespace {

constexpr WORD kPreviewBits = 24;
constexpr COLORREF kPaneColor = RGB(255, 255, 255);

bool readPreview(const CString& path, CDib& picture) {
    BYTE* image = nullptr;
    uint32_t size = 0;
    if (!isExistingFile(path) || !lppp(path, &image, &size) || !image)
        return false;
    const fx::ScopeExit release([&image] { ppll(&image); });
    CMemFile file({image, size});
    return picture.read(file);
}

CPoint centredIn(const CRect& pane, CSize size) {
    return {(pane.Width() - size.cx) / 2, (pane.Height() - size.cy) / 2};
}

void drawNoPicture(CDC& dc, const CRect& pane) {
    const auto brush = dc.Select(GetStockObject(WHITE_BRUSH));
    dc.Rectangle(pane);
    const CString text = ReadLanguageTextDLL("NonePreviewPicture", "(None)");
    SetBkMode(dc, TRANSPARENT);
    dc.TextOut(centredIn(pane, dc.GetTextExtent(text)), text);
}

} // namespace

COpenDwgDlg::COpenDwgDlg(Mode mode, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CFileDialog(mode, defaultExtension, fileName, flags | OFN_HIDEREADONLY, filter, parent) {
    SetTemplate(IDD_OPEN_PREVIEW);
}

bool COpenDwgDlg::OnInitDialog() {
    CFileDialog::OnInitDialog();
    m_preview.SubclassDlgItem(IDC_OPEN_PREVIEW, *this);
    const CSize size = m_preview.GetBufferRect().Size();
    m_preview.CreateBufferSized(size.cx, size.cy, kPreviewBits);
    return true;
}

bool COpenDwgDlg::OnNotify(NMHDR& header, LRESULT& result) {
    if (header.code != CDN_SELCHANGE)
        return CFileDialog::OnNotify(header, result);
    showPreview();
    return true;
}

void COpenDwgDlg::showPreview() {
    const CWaitCursor waiting;
    CDib picture;
    const bool hasPicture = !IsFolderSelected() && readPreview(GetPathName(), picture);

    const CRect pane = m_preview.GetBufferRect();
    CDC& dc = m_preview.GetBufferDC();
    if (hasPicture) {
        dc.FillSolidRect(pane, kPaneColor);
        const CPoint origin = centredIn(pane, {picture.getWidth(), picture.getHeight()});
        picture.draw(dc, origin.x, origin.y, SRCCOPY);
    } else {
        drawNoPicture(dc, pane);
    }
    m_preview.ReleaseBufferDC(true);
}
