#pragma once

#include "watermark/page_preview.h"
#include "watermark/page_size_controls.h"
#include "watermark/watermark.h"

#include <fx/dialog.h>

/// The watermark editor. Every change goes into the watermark at once and stays there on Cancel, so the
/// caller keeps a backup.
class CWaterMarkDlg : public CDialog {
    DECLARE_DYNAMIC(CWaterMarkDlg, CDialog)

    CWaterMarkDlg(CWnd* parent, CWaterMark& mark);

    void copyTo(CWaterMark& target) const { target = m_mark; }
    void rebuildOutline() { m_mark.buildOutline(); }
    void redrawPreview(bool redraw = true);

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnOkButton();
    void OnTextChanged();
    void OnInsertMenu();
    void OnInsertMacro(UINT command);
    void OnShowExpandedText();
    void OnChooseColor();
    void OnFontChanged();
    void OnPositionChanged();
    void OnFillChanged();
    void OnSameScaleChanged();
    void OnCharHeightChanged();
    void OnMarginChanged();
    void OnAngleChosen();
    void OnAngleTyped();
    void OnPaperChosen();
    void OnPageSizeTyped();
    void OnShowPageSize();

    /// Runs on every keystroke, so a text that is no length, or none yet, is passed over in silence.
    void takeLength(int editId, uint32_t& points);
    void rebuildAndRedraw();
    void drawPreview();
    PageSize pageSize() const { return {m_mark.PageWidth, m_mark.PageHeight}; }
    void setPageSize(PageSize size);

    CWaterMark& m_mark;
    CPagePreview m_preview;
    CPageSizeControls m_pageControls;
    CCavus m_swatch;
    CEdit m_textEdit;
    CComboBox m_fontCombo;
    CComboBox m_positionCombo;
    CComboBox m_angleCombo;
};
