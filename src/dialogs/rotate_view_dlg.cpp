/*
 * Runs a modal dialog for an angle and stores the result through the caller's pointer after OK; on
 * Cancel or a null pointer nothing is written.
 */
#include "dialogs/rotate_view_dlg.h"

#include "controls/dialog_texts.h"
#include "resources/view_dialogs_ids.h"
#include "util/number_text.h"

#include <tqui/view_dialogs.h>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "RotateViewDlgCaption", "Rotate view"},
    {IDC_ROTATE_LABEL, "RotateViewDlgAngleLab", "Rotate angle"},
    kOkText,
    kCancelText,
};

} // namespace

int showSetRotateViewDialog(double* degrees) {
    CRotateViewDlg dialog;
    if (!degrees || dialog.DoModal() != IDOK)
        return TqUI::kCancelled;
    *degrees = dialog.m_angle;
    return TqUI::kOk;
}

CRotateViewDlg::CRotateViewDlg(CWnd* parent) : CDialog(IDD_ROTATE_VIEW, parent) {}

bool CRotateViewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ROTATE_ANGLE, "0.0");
    applyTexts(*this, kTexts);
    return true;
}

void CRotateViewDlg::OnOK() {
    // The base OnOK, which closes the dialog, runs only once the text parses. Otherwise the dialog
    // stays open and the angle gets the focus again.
    if (parseLocaleDouble(GetDlgItemText(IDC_ROTATE_ANGLE), &m_angle)) {
        CDialog::OnOK();
        return;
    }
    showMessage(kParamError);
    GotoDlgCtrl(IDC_ROTATE_ANGLE);
}
