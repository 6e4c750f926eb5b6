#pragma once

#include "document.h"
#include "drawing_view.h"
#include "printer.h"
#include "status_bar.h"

/// The sample host's window. Each menu command calls one export of the library and shows what came of it.
class MainWindow : public CWnd {
public:
    /// Creates the window, hidden.
    MainWindow();
    ~MainWindow() override;

    /// Tells the user when the file cannot be read.
    bool open(const CString& path);

    const DrawingView& view() const { return m_view; }
    CString status() const { return m_status.text(); }

protected:
    const fx::MessageMap& GetMessageMap() const override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnSize(UINT, CSize size);
    void OnSearchPathsChanged();

    void OnOpen();
    void OnSaveCopy();
    void OnSearch();
    void OnExit() { DestroyWindow(); }

    void OnPrint();
    void OnPrintAreaChanged(WPARAM isWindow, LPARAM);
    void runPrintDialog();
    void printJob();

    void OnNextLayout();
    void OnViewpoint();
    void OnRotate();
    void OnBackground();

    void OnLayers();
    void OnLinetypes();
    void OnAllLayersOn();
    void OnPointStyle();
    void OnUnits();
    void OnSummary();
    void OnMissingFiles();

    void OnPlotStyle();
    void OnPenSets();
    void OnPaperSizes();
    void OnWatermarks() { m_document.editWatermarks(); }
    void OnSearchPaths();
    void OnLanguage();

    void OnWizard();
    void OnSelectLayouts();
    void OnLayerRules();
    void OnPdfSettings();
    void OnHistory();
    void OnAbout();

    CDrawing* drawing() const { return &m_document.drawing(); }

    Document m_document;
    DrawingView m_view{m_document};
    StatusBar m_status;
    Printer m_printer;
    PrintJobParams m_job;
    int m_pointMode = 0;
    double m_pointSize = -5;
};
