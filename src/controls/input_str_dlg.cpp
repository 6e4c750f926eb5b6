/*
 * Prompts for one text in a modal dialog and hands it back after OK. showInputStringDialog fills
 * the members before DoModal, and DoDataExchange moves the text and the label between them and the
 * controls.
 */
#include "controls/input_str_dlg.h"

#include "controls/dialog_result.h"
#include "controls/dialog_texts.h"
#include "resources/prompts_ids.h"

namespace {

constexpr DialogText kTexts[] = {kOkText, kCancelText};

} // namespace

CInputStrDlg::CInputStrDlg(CWnd* parent) : CDialog(IDD_INPUT_STRING, parent) {}

void CInputStrDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Text(exchange, IDC_INPUT_TEXT, m_text);
    DDX_Text(exchange, IDC_INPUT_LABEL, m_label);
}

bool CInputStrDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The caption belongs to the window itself, so the data exchange does not cover it.
    SetWindowText(m_caption);
    applyTexts(*this, kTexts);
    return true;
}

int showInputStringDialog(const CString& caption, const CString& label, CString& text) {
    CInputStrDlg dialog;
    dialog.m_caption = caption;
    dialog.m_label = label;
    dialog.m_text = text;
    const int result = dialog.DoModal();
    if (result == IDOK)
        text = dialog.m_text;
    return resultCode(result);
}
