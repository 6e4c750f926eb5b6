#pragma once

#include "controls/edit_ex.h"
#include "printing/print_scaling.h"
#include "printing/print_settings.h"
#include "settings/shared_store.h"

#include <fx/common_controls.h>
#include <fx/dialog.h>

#include <map>

/// Lets the user set up a print, and writes it into the host's record and the shared print-setup dialog.
class CPrintDlg : public CDialog {
public:
    /// What DoModal returns when the user wants to pick a window on the drawing.
    static constexpr int kPickWindow = 6;

    CPrintDlg(CWnd* parent, PrintJobParams& job);

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    using Area = PrintSettings::Area;

    void OnDeviceSet();
    void OnCopiesSpin(const NMUPDOWN& change);
    void OnAreaChosen();
    void OnWindowPick();
    void OnCentre();
    void OnFit();
    void OnScaleFieldLeft();
    void OnPlotStyle();
    void OnPreview();

    // The printer and its paper.
    void showPrinter();
    void showCopies(int copies);
    /// Nothing unless the field holds a number of copies that can be printed.
    std::optional<int> typedCopies() const;
    /// In the shared printer settings, where the host and the next showing find them.
    void keepCopies(int copies);
    void showPaper();
    void readPaperSize();
    /// Nothing without a printer.
    std::optional<PrintablePaper> paper() const;

    // The area.
    void openOnArea(Area stored);
    void selectArea(Area area);
    void chooseArea(Area area);
    Area checkedArea() const;

    // Scale and offsets. A field that cannot be used gets the focus.
    void refitAndRecentre();
    void recentre();
    void showFitScale();
    void showCentreOffsets();
    bool computeScale();
    bool computeOffsets();
    bool computePlacement();
    std::optional<double> readScalePart(int id);
    std::optional<double> readOffset(int id);
    std::nullopt_t refuseField(int id);
    void enableFields();

    void showSettings(const PrintSettings& settings);
    void saveSettings();

    int rotation() const { return m_rotationList.GetCurSel(); }
    bool inMillimetres() const;
    /// A number field's value: the number shown, while the user has not retyped it.
    std::optional<double> number(int id) const;
    void showNumber(int id, double value);

    PrintJobParams& m_job;
    CEditEx m_drawingUnitsEdit;
    CEditEx m_paperUnitsEdit;
    CEditEx m_offsetYEdit;
    CEditEx m_offsetXEdit;
    CComboBox m_rotationList;
    int m_copies = 1;
    bool m_printToFile = false;
    /// By field: the number last shown, not rounded.
    std::map<int, double> m_shownNumbers;
    /// The settings as they were read when the dialog opened, or last saved.
    SharedState<PrintSettings> m_storedSettings;
    /// A field is losing the focus, which must not be moved again meanwhile.
    bool m_focusIsMoving = false;
};
