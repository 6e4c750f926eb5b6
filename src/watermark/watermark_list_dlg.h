#pragma once

#include "settings/shared_store.h"
#include "watermark/page_preview.h"
#include "watermark/page_size_controls.h"
#include "watermark/watermark_storage.h"

#include <fx/dialog.h>

#include <vector>

/// The watermark manager, whose OK saves the list to the registry. Shown or not, it is also the handle that
/// the host draws with.
class CWatermarkListDlg : public CDialog {
    DECLARE_DYNAMIC(CWatermarkListDlg, CDialog)

    explicit CWatermarkListDlg(CWnd* parent = nullptr);

    /// In drawing order.
    WaterMarkList& watermarks() { return m_watermarks; }

    // Storage; see watermark_storage.h.
    void readRegistryList();
    /// Writes nothing while the list is as it was last read from the registry or saved there, so that a
    /// stored list that another application changed meanwhile stays as it is (shared_store.h).
    void saveToRegistry();
    bool readWmkFile(const char* path) { return readWaterMarksFromFile(m_watermarks, path); }
    bool writeWmkFile(const char* path) const { return writeWaterMarksToFile(m_watermarks, path); }
    // Both read, and tell whether that gave any watermark.
    bool loadFromRegistry();
    bool loadFromFile(const char* path);

    void rebuildAllOutlines() { rebuildOutlines(); }

    // These go through all the watermarks, and are false when any one failed.
    bool rebuildOutlines();
    /// Stores the names for the macros, and rebuilds the outlines if any was built with others.
    bool useNames(const char* drawingPath, const char* layoutName);
    bool drawAll(CDwgExport* device, uint32_t width, uint32_t height, double scale);
    /// Draws onto a context whose y points up.
    bool renderAll(HDC dc, uint32_t width, uint32_t height);
    /// Blends the watermarks onto the context, which a failure leaves untouched.
    bool drawToDC(HDC dc, COLORREF keyColor, uint32_t width, uint32_t height, unsigned transparency);

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnNew();
    void OnModify();
    void OnDelete();
    void OnSaveToFile();
    void OnLoadFromFile();
    void OnPaperChosen();
    void OnPageSizeTyped();
    void OnShowPageSize();

    /// Runs the editor; true when it was confirmed.
    bool edit(CWaterMark& mark);
    /// Shows a list that is new as a whole.
    void showList();
    void updateButtons();
    void drawPreview();

    WaterMarkList m_watermarks;
    /// The list as it was last read from the registry or saved there; empty before.
    SharedState<std::vector<WaterMarkSettings>> m_stored;
    /// The page of the preview, which is no watermark's own and is not stored.
    PageSize m_pageSize{1224, 792};
    LengthUnit m_unit = LengthUnit::Inch;
    CPagePreview m_preview;
    CPageSizeControls m_pageControls;
    CListBox m_nameList;
};
