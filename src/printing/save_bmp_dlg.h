#pragma once

#include "printing/raster_options.h"

#include <fx/common_controls.h>
#include <fx/common_dialogs.h>
#include <fx/controls.h>

#include <optional>

/// The file dialog for saving a view as a picture, with a panel for its size and options. It writes no file:
/// its creator reads the path, m_options and m_pictureSize afterwards.
///
/// "Pick window <" ends it with IDCANCEL and m_windowPicked set. The creator then lets the user pick a window
/// and runs the dialog again.
class CSaveBmpDlg : public CFileDialog {
public:
    /// The filter lists the types of RasterFormat in their order. `format` is the one to start on, or 0 for
    /// the stored one; the name on offer gets its extension.
    CSaveBmpDlg(Mode mode, const char* defaultExtension, const char* fileName, DWORD flags,
                const char* filter, CWnd* parent = nullptr, int format = 0);

    // What the creator tells about the areas. Sizes are in pixels, and an aspect is width over height.

    /// The picture of the display or of the extents, and what the scale multiplies for these two.
    CSize m_windowSize;
    double m_displayWidth = 0;
    double m_displayHeight = 0;
    bool m_hasLayout = false;
    CSize m_layoutSize;
    double m_layoutAspect = 0;
    /// Two opposite corners. Without a width or a height, no window has been picked.
    CPoint m_pickedCorners[2];
    double m_pickedAspect = 0;

    /// Gets WM_PRINT_AREA_CHANGED. May be null.
    CWnd* m_notifyWindow = nullptr;
    /// Whether the dialog starts on the stored options, or on m_options as they are.
    bool m_readSettings = true;

    // What the user chose, after OK and after "Pick window <". Only OK stores the options.
    RasterOptions m_options;
    CSize m_pictureSize;
    bool m_windowPicked = false;
    /// The path at the time of "Pick window <".
    CString m_pickedPath;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnInitDone() override;
    void OnTypeChange() override;
    bool OnFileNameOK() override;

private:
    void OnAreaChange();
    void OnWidthChange();
    void OnHeightChange();
    void OnUseScale();
    void OnQualityMove();
    void OnPickWindow();

    void chooseInitialOptions();
    void fillLists();
    void enableControls();
    void notifyArea() const;
    void readControls();

    bool isAreaAvailable() const;
    bool areaIsView() const;
    CSize areaSize() const;
    double keptAspect() const;

    CSize typedSize() const;
    std::optional<double> typedScale() const;
    void showAreaSize();
    void showScaledSize();
    void showSize(CSize size);
    void showLength(int editId, int length);
    void followEdit(int otherEditId, std::optional<int> otherLength);
    void showEstimate();

    CComboBox m_areas;
    CSliderCtrl m_quality;
    CComboBox m_lineSteps;
    /// The dialog itself is writing the size edits.
    bool m_updating = false;
};
