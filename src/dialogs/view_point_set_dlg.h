#pragma once

#include "controls/edit_ex.h"
#include "controls/static_np.h"
#include "dialogs/view_angles.h"

#include <fx/dialog.h>

class CDrawing;

/// Sets a drawing's view direction as two angles, each with an edit and a dial. The drawing changes on OK
/// only.
class CViewPointSetDlg : public CDialog {
public:
    explicit CViewPointSetDlg(CDrawing& drawing, CWnd* parent = nullptr);

    // Both show the angle at once, in its edit and on its dial.
    void setXAxisAngle(double degrees);
    void setXYPlaneAngle(double degrees);

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnPaint();
    void OnXAxisKillFocus() { leaveEdit(m_xAxisEdit); }
    void OnXYPlaneKillFocus() { leaveEdit(m_xyPlaneEdit); }
    void OnPlanView();
    void OnXAxisDial();
    void OnXYPlaneDial();

    /// False when the edit's text is not a number.
    bool applyEdit(const CEditEx& edit);
    void leaveEdit(const CEditEx& edit);
    void refuseEdit(const CEditEx& edit);
    XAxisDial xAxisDial() const;
    XYPlaneDial xyPlaneDial() const;
    void drawXAxisDial() const;
    void drawXYPlaneDial() const;

    CEditEx m_xyPlaneEdit;
    CEditEx m_xAxisEdit;
    CStaticNP m_xyPlaneDial;
    CStaticNP m_xAxisDial;
    CDrawing& m_drawing;
    // In degrees.
    double m_xAxisAngle = 0;
    double m_xyPlaneAngle = 0;
    double m_initialXAxisAngle = 0;
    double m_initialXYPlaneAngle = 0;
    bool m_refusing = false;
    /// That of the screen, taken when the dialog opens.
    DpiScale m_scale;
};
