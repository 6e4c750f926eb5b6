#include "conversion/pdf_info_dlg.h"

#include "controls/dialog_texts.h"
#include "controls/window_dpi.h"
#include "imaging/area_scaling.h"
#include "resources/conversion_ids.h"
#include "util/ascii.h"

#include <algorithm>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "PDFInfoDlgCaption", "PDF setting & encrypt..."},
    {IDC_PDF_INFO_GROUP, "PDFInfo", "PDF Information"},
    {IDC_PDF_TITLE_LABEL, "PDFInfoDlgTitle", "Title"},
    {IDC_PDF_AUTHOR_LABEL, "PDFInfoDlgAuthor", "Author"},
    {IDC_PDF_SUBJECT_LABEL, "PDFInfoDlgSubject", "Subject"},
    {IDC_PDF_KEYWORDS_LABEL, "PDFInfoDlgKeyWords", "Keywords"},
    {IDC_PDF_SECURITY_GROUP, "PDFInfoDlgSecureInfo", "Security Options"},
    {IDC_PDF_ENCRYPT, "PDFInfoDlgEncrypt", "Encrypt PDF files"},
    {IDC_PDF_PASSWORD_LABEL, "PDFInfoDlgPassword", "Password"},
    {IDC_PDF_PASSWORD_NOTE, "PDFInfoDlgPS",
     "Note that password is case-sensitive (letters and numbers only), also you can keep the password empty "
     "so that opening the pdf without a password."},
    {IDC_PDF_NO_COPY, "PDFInfoDlgNoCopy", "No copy"},
    {IDC_PDF_NO_PRINT, "PDFInfoDlgNoPrint", "No Print"},
    {IDC_PDF_NO_EDIT, "PDFInfoDlgNoEdit", "No Edit"},
    kOkText,
    kCancelText,
};

} // namespace

CPdfInfoDlg::CPdfInfoDlg(const TqUI::IPdfInfo& info, CWnd* parent)
    : CDialog(IDD_PDF_INFO, parent), m_title(info.getTitle()), m_author(info.getAuthor()),
      m_subject(info.getSubject()), m_keywords(info.getKeywords()), m_producer(info.getProducer()),
      m_password(info.getPassword()), m_encrypt(info.getEncrypt()), m_noCopy(!info.getAllowCopy()),
      m_noPrint(!info.getAllowPrint()), m_noEdit(!info.getAllowEdit()) {
    m_info.copyFrom(&info);
}

const fx::MessageMap& CPdfInfoDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CPdfInfoDlg::enableSecurityOptions>(IDC_PDF_ENCRYPT),
        },
    };
    return map;
}

void CPdfInfoDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Text(exchange, IDC_PDF_TITLE, m_title);
    DDX_Text(exchange, IDC_PDF_AUTHOR, m_author);
    DDX_Text(exchange, IDC_PDF_SUBJECT, m_subject);
    DDX_Text(exchange, IDC_PDF_KEYWORDS, m_keywords);
    DDX_Text(exchange, IDC_PDF_PRODUCER, m_producer);
    DDX_Text(exchange, IDC_PDF_PASSWORD, m_password);
    DDX_Check(exchange, IDC_PDF_ENCRYPT, m_encrypt);
    DDX_Check(exchange, IDC_PDF_NO_COPY, m_noCopy);
    DDX_Check(exchange, IDC_PDF_NO_PRINT, m_noPrint);
    DDX_Check(exchange, IDC_PDF_NO_EDIT, m_noEdit);
}

bool CPdfInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    applyTexts(*this, kTexts);
    showPicture(IDC_PDF_NO_COPY_PICTURE, IDB_PDF_COPY, IDC_PDF_NO_COPY);
    showPicture(IDC_PDF_NO_PRINT_PICTURE, IDB_PDF_PRINT, IDC_PDF_NO_PRINT);
    showPicture(IDC_PDF_NO_EDIT_PICTURE, IDB_PDF_EDIT, IDC_PDF_NO_EDIT);
    enableSecurityOptions();
    return true;
}

/// Not left to the template: Wine never frees a bitmap that a static control loads for itself. The picture
/// grows with the DPI, and stands level with the middle of its check box.
void CPdfInfoDlg::showPicture(int control, UINT bitmap, int checkBox) {
    CBitmap loaded = CBitmap::Load(bitmap);
    const CSize size = dpiScaleOf(*this)(CBitmap::SizeOf(loaded));
    const HBITMAP picture = m_pictures.emplace_back(scaledBitmap(std::move(loaded), size));
    SendDlgItemMessageA(*this, control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));

    CRect box;
    ::GetWindowRect(GetDlgItem(checkBox), &box);
    CRect shown;
    ::GetWindowRect(GetDlgItem(control), &shown);
    const CPoint topLeft = ScreenToClient(CPoint(shown.left, box.CenterPoint().y - size.cy / 2));
    ::MoveWindow(GetDlgItem(control), topLeft.x, topLeft.y, size.cx, size.cy, false);
}

void CPdfInfoDlg::OnOK() {
    UpdateData();
    if (!std::ranges::all_of(m_password.View(), isAsciiLetterOrDigit)) {
        AfxMessageBox("Incorrect password!");
        // Without encryption the edit is disabled, and the way to it leads through the check box.
        GotoDlgCtrl(m_encrypt ? IDC_PDF_PASSWORD : IDC_PDF_ENCRYPT);
        return;
    }
    m_info.setTitle(m_title);
    m_info.setAuthor(m_author);
    m_info.setSubject(m_subject);
    m_info.setKeywords(m_keywords);
    m_info.setProducer(m_producer);
    m_info.setEncrypt(m_encrypt);
    m_info.setPassword(m_password);
    m_info.setAllowCopy(!m_noCopy);
    m_info.setAllowPrint(!m_noPrint);
    m_info.setAllowEdit(!m_noEdit);
    EndDialog(IDOK);
}

void CPdfInfoDlg::enableSecurityOptions() {
    UpdateData();
    EnableDlgItems({IDC_PDF_PASSWORD_LABEL, IDC_PDF_PASSWORD, IDC_PDF_NO_COPY_PICTURE, IDC_PDF_NO_COPY,
                    IDC_PDF_NO_PRINT_PICTURE, IDC_PDF_NO_PRINT, IDC_PDF_NO_EDIT_PICTURE, IDC_PDF_NO_EDIT},
                   m_encrypt);
}

bool showPdfInfoDlg(TqUI::IPdfInfo* info) {
    if (!info)
        return false;
    CPdfInfoDlg dialog(*info);
    if (dialog.DoModal() != IDOK)
        return false;
    info->copyFrom(&dialog.info());
    return true;
}
