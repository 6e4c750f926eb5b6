/*
 * Opens drawings and edits watermarks, and after each success lets changed() apply the drawing's
 * changes and announce them on the command bus.
 */
#include "document.h"

#include <tqui/command_bus.h>
#include <tqui/drawing_dialogs.h>

#include <fx/gdi.h>

Document::Document()
    : m_drawing(CDrawing::CreateDrawing(CDrawing::kDrawingFile)),
      m_watermarks(createWaterMarkSetting(false)) {
    if (!m_drawing)
        throw std::bad_alloc();
}

bool Document::open(const CString& path) {
    const CWaitCursor wait;
    replaceFont(m_drawing.get());
    if (m_drawing->open(fx::toWide(path.View()).c_str(), 0) != CDrawing::kOpened)
        return false;
    // Set before changed(), so that a listener that asks for the path already gets the new one.
    m_path = path;
    changed();
    return true;
}

void Document::editWatermarks() {
    // Without a new handle the present watermarks stay and nothing is announced.
    if (const WaterMarkHandle edited = createWaterMarkSetting(true)) {
        m_watermarks.reset(edited);
        changed();
    }
}

void Document::changed() const {
    m_drawing->applyChanges();
    zel::sendCommand(zel::Command(kDocumentChanged, 0, 0, this));
}
