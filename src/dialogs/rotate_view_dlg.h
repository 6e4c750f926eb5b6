#pragma once

#include <fx/dialog.h>

/// Asks for an angle, typed or picked from the multiples of 45.
class CRotateViewDlg : public CDialog {
public:
    explicit CRotateViewDlg(CWnd* parent = nullptr);

    /// After OK, the degrees as entered.
    double m_angle = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
