#include "dialogs/view_point_set_dlg.h"

#include "controls/dialog_result.h"
#include "controls/dialog_texts.h"
#include "controls/locale_exchange.h"
#include "controls/window_dpi.h"
#include "dialogs/dial_painting.h"
#include "resources/view_dialogs_ids.h"

#include <tqio/tqio.h>
#include <tqui/view_dialogs.h>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "ViewAngleDlgCaption", "Viewpoint Presets"},
    {IDC_VIEWPOINT_HEADING, "ViewAngleSetAngle", "Set Viewing Angles"},
    {IDC_VIEWPOINT_PLAN, "ViewAngleSetPlan", "Set to Plan &View"},
    {IDC_VIEWPOINT_X_AXIS_LABEL, "ViewAngleXAxis", "From X Axis"},
    {IDC_VIEWPOINT_XY_PLANE_LABEL, "ViewAngleXYAngle", "XY Plane"},
    kOkText,
    kCancelText,
};

constexpr short kDecimals = 6;

} // namespace

int showSetViewportDialog(CDrawing* drawing) {
    return drawing ? resultCode(CViewPointSetDlg(*drawing).DoModal()) : TqUI::kCancelled;
}

CViewPointSetDlg::CViewPointSetDlg(CDrawing& drawing, CWnd* parent)
    : CDialog(IDD_VIEWPOINT, parent), m_drawing(drawing) {}

const fx::MessageMap& CViewPointSetDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onPaint<&CViewPointSetDlg::OnPaint>(),
            fx::onControl<&CViewPointSetDlg::OnXAxisKillFocus>(EN_KILLFOCUS, IDC_VIEWPOINT_X_AXIS),
            fx::onControl<&CViewPointSetDlg::OnXYPlaneKillFocus>(EN_KILLFOCUS, IDC_VIEWPOINT_XY_PLANE),
            fx::onCommand<&CViewPointSetDlg::OnPlanView>(IDC_VIEWPOINT_PLAN),
            fx::onCommand<&CViewPointSetDlg::OnXAxisDial>(IDC_VIEWPOINT_X_AXIS_DIAL),
            fx::onCommand<&CViewPointSetDlg::OnXYPlaneDial>(IDC_VIEWPOINT_XY_PLANE_DIAL),
        },
    };
    return map;
}

void CViewPointSetDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_VIEWPOINT_XY_PLANE, m_xyPlaneEdit);
    DDX_Control(exchange, IDC_VIEWPOINT_X_AXIS, m_xAxisEdit);
    DDX_Control(exchange, IDC_VIEWPOINT_XY_PLANE_DIAL, m_xyPlaneDial);
    DDX_Control(exchange, IDC_VIEWPOINT_X_AXIS_DIAL, m_xAxisDial);
    DDX_LocaleDouble(exchange, IDC_VIEWPOINT_X_AXIS, m_xAxisAngle, kDecimals);
    DDX_LocaleDouble(exchange, IDC_VIEWPOINT_XY_PLANE, m_xyPlaneAngle, kDecimals);
}

bool CViewPointSetDlg::OnInitDialog() {
    double fromXAxis = 0, fromXYPlane = 0;
    m_drawing.getViewDirection(&fromXAxis, &fromXYPlane);
    m_xAxisAngle = m_initialXAxisAngle = toDegrees(fromXAxis);
    m_xyPlaneAngle = m_initialXYPlaneAngle = toDegrees(fromXYPlane);

    CDialog::OnInitDialog();
    m_scale = dpiScaleOf(*this);
    m_xAxisEdit.SetCharFilter(0, FilterSignedDecimalChar);
    m_xyPlaneEdit.SetCharFilter(0, FilterSignedDecimalChar);
    applyTexts(*this, kTexts);
    return true;
}

void CViewPointSetDlg::OnOK() {
    // Enter in an edit only applies that edit.
    for (const CEditEx* edit : {&m_xAxisEdit, &m_xyPlaneEdit}) {
        if (edit->HasFocus()) {
            if (!applyEdit(*edit))
                refuseEdit(*edit);
            return;
        }
    }
    if (!UpdateData())
        return;
    m_drawing.setViewDirection(toRadians(normalizeXAxisAngle(m_xAxisAngle)),
                               toRadians(normalizeXYPlaneAngle(m_xyPlaneAngle)));
    EndDialog(IDOK);
}

void CViewPointSetDlg::setXAxisAngle(double degrees) {
    m_xAxisAngle = degrees;
    showLocaleDouble(m_xAxisEdit, degrees, kDecimals);
    drawXAxisDial();
}

void CViewPointSetDlg::setXYPlaneAngle(double degrees) {
    m_xyPlaneAngle = degrees;
    showLocaleDouble(m_xyPlaneEdit, degrees, kDecimals);
    drawXYPlaneDial();
}

bool CViewPointSetDlg::applyEdit(const CEditEx& edit) {
    const bool isXAxis = &edit == &m_xAxisEdit;
    const auto degrees = readLocaleDouble(edit, isXAxis ? m_xAxisAngle : m_xyPlaneAngle, kDecimals);
    if (!degrees)
        return false;
    if (isXAxis)
        setXAxisAngle(normalizeXAxisAngle(*degrees));
    else
        setXYPlaneAngle(normalizeXYPlaneAngle(*degrees));
    return true;
}

void CViewPointSetDlg::leaveEdit(const CEditEx& edit) {
    // A bad text does not keep the user from cancelling or from switching to another window.
    const HWND next = GetFocus();
    const bool goesOnEditing = IsChild(m_hWnd, next) && next != GetDlgItem(IDCANCEL);
    if (!applyEdit(edit) && goesOnEditing && !m_refusing)
        refuseEdit(edit);
}

void CViewPointSetDlg::refuseEdit(const CEditEx& edit) {
    // Taking the focus back leaves the other edit, whose text may be bad too.
    const auto refusing = fx::scopedValue(m_refusing, true);
    showMessage(kParamError);
    GotoDlgCtrl(GetDlgCtrlID(edit));
}

void CViewPointSetDlg::OnPlanView() {
    setXAxisAngle(270);
    setXYPlaneAngle(90);
}

void CViewPointSetDlg::OnXAxisDial() {
    setXAxisAngle(xAxisDial().angleAt(m_xAxisDial.GetMessagePoint()));
}

void CViewPointSetDlg::OnXYPlaneDial() {
    setXYPlaneAngle(xyPlaneDial().angleAt(m_xyPlaneDial.GetMessagePoint()));
}

void CViewPointSetDlg::OnPaint() {
    const CPaintDC validating(m_hWnd);
    drawXAxisDial();
    drawXYPlaneDial();
}

XAxisDial CViewPointSetDlg::xAxisDial() const {
    return XAxisDial(m_xAxisDial.GetClientRect(), m_scale);
}

XYPlaneDial CViewPointSetDlg::xyPlaneDial() const {
    return XYPlaneDial(m_xyPlaneDial.GetClientRect(), m_scale);
}

void CViewPointSetDlg::drawXAxisDial() const {
    drawDial(CClientDC(m_xAxisDial), xAxisDial(), m_initialXAxisAngle, m_xAxisAngle);
}

void CViewPointSetDlg::drawXYPlaneDial() const {
    drawDial(CClientDC(m_xyPlaneDial), xyPlaneDial(), m_initialXYPlaneAngle, m_xyPlaneAngle);
}
