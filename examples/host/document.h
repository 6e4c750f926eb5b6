#pragma once

#include "released.h"

#include <tqui/watermark.h>

#include <fx/string.h>
#include <tqio/tqio.h>

/// Sent over the command bus whenever something has changed that shows in the view.
constexpr const char* kDocumentChanged = "DocumentChanged";

/// The open drawing, and the watermarks that go over it.
class Document {
public:
    /// Starts with an empty drawing and the stored watermarks.
    Document();

    /// False, with the open drawing kept, when the file cannot be read.
    bool open(const CString& path);
    /// Shows the watermark manager.
    void editWatermarks();
    void changed() const;

    CDrawing& drawing() const { return *m_drawing; }
    const CString& path() const { return m_path; }
    CString layoutName() const { return m_drawing->getLayoutName(m_drawing->getCurrentLayout()); }
    WaterMarkHandle watermarks() const { return m_watermarks.get(); }

private:
    DrawingPtr m_drawing;
    CString m_path;
    Released<CWatermarkListDlg, releaseWaterMarkSetting> m_watermarks;
};
