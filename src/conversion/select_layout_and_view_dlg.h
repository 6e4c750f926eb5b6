#pragma once

#include "controls/cavus.h"

#include <fx/common_controls.h>
#include <fx/dialog.h>
#include <tqui/export_selection.h>

#include <memory>

/// Lets the user tick the layouts to export. A drawing is opened only once the user selects it.
class CSelectLayoutAndViewDlg : public CDialog {
    DECLARE_DYNAMIC(CSelectLayoutAndViewDlg, CDialog)

    /// TqIO reports its progress to the dialog for as long as the object lives.
    explicit CSelectLayoutAndViewDlg(CWnd* parent = nullptr);
    ~CSelectLayoutAndViewDlg() override;

    /// The drawings being edited, for the caller to fill and to take back.
    std::unique_ptr<AdvancedExportParam> m_list = std::make_unique<AdvancedExportParam>();
    /// Bookmarks are shown and can be edited.
    bool m_bookmarkMode = false;
    bool m_useLayerOptions = false;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnUseLayerOptions();
    void OnLayerOptions();
    void OnDrawingChanged(const NMLISTVIEW& change);
    void OnDrawingsRightClick(const NMITEMACTIVATE& click);
    void OnMode(UINT command);
    void OnDrawingsKey(const NMLVKEYDOWN& key);
    void OnLayoutsKey(const NMLVKEYDOWN& key);
    void OnBeginDrawingEdit(const NMLVDISPINFOA& edit);
    void OnEndDrawingEdit(const NMLVDISPINFOA& edit);
    void OnBeginLayoutEdit(const NMLVDISPINFOA& edit);
    void OnEndLayoutEdit(const NMLVDISPINFOA& edit);

    void setUpLists();
    void showDrawings();
    /// Makes a drawing the current one.
    void loadDrawing(int index);
    /// Opens the drawing's file and, unless the record has layouts already, lists them. False when it fails.
    bool readLayouts(ExportDrawing& record);
    /// Stores the check boxes of the layout list into the current drawing.
    void saveChecks();
    void showLayouts();
    void showPreview(const ExportDrawing& record);
    void fillPreview(COLORREF color);

    /// Both are null when there is no such record.
    ExportDrawing* currentDrawing() { return m_list->getAt(m_currentDrawing); }
    ExportLayout* layoutAt(int row);

    static void registerProgressCallbacks();
    static void progressTextCallback(const char* text);
    static void progressPercentCallback(double percent);
    static void progressHideCallback();
    void showProgress(bool show);

    int m_currentDrawing = -1;
    CProgressCtrl m_progressBar;
    CStatic m_progressText;
    CListCtrl m_drawings;
    CListCtrl m_layouts;
    CCavus m_preview;
};

/// The dialog that is opening a drawing; null at all other times.
extern CSelectLayoutAndViewDlg* g_loadingExportDlg;
