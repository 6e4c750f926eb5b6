/*
 * Shows a question and ends the dialog with the command id of the answer clicked. That id is what
 * DoModal returns, which is why the Answer values in the header are the control ids themselves.
 */
#include "controls/inquire_dlg.h"

#include "controls/dialog_texts.h"

namespace {

constexpr DialogText kTexts[] = {
    {IDC_INQUIRE_YES, "ReloadLtypeYes", "&Yes"},
    {IDC_INQUIRE_YES_TO_ALL, "ReloadLtypeYestoAll", "Y&es to All"},
    {IDC_INQUIRE_NO, "ReloadLtypeNo", "&No"},
    {IDC_INQUIRE_NO_TO_ALL, "ReloadLtypeNotoAll", "N&o to All"},
    kCancelText,
};

} // namespace

CInquireDlg::CInquireDlg(CWnd* parent) : CDialog(IDD_INQUIRE, parent) {}

const fx::MessageMap& CInquireDlg::GetMessageMap() const {
    // The range takes in whatever id lies between its ends, so the four answers must stay together
    // in the resource ids, with no other control's id among them.
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommandRange<&CInquireDlg::OnAnswer>(IDC_INQUIRE_YES, IDC_INQUIRE_NO_TO_ALL),
        },
    };
    return map;
}

void CInquireDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Text(exchange, IDC_INQUIRE_QUESTION, m_question);
}

bool CInquireDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_caption);
    applyTexts(*this, kTexts);
    return true;
}

void CInquireDlg::OnAnswer(UINT id) {
    EndDialog(static_cast<int>(id));
}
