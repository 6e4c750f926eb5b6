// The watermark manager in its role as the host's handle, and the exports that hand it out.
#include "watermark/watermark_list_dlg.h"

#include "watermark/page_blend.h"
#include "watermark/text_macros.h"

#include <tqui/watermark.h>

#include <algorithm>
#include <memory>

namespace {

/// Unlike all_of, goes on after a failure.
bool succeedsForEach(WaterMarkList& list, auto operation) {
    // An empty list leaves this true, so a handle without watermarks draws nothing and still
    // reports success.
    bool succeeded = true;
    for (CWaterMark& mark : list)
        succeeded &= operation(mark);
    return succeeded;
}

int drawingResult(bool drawn) {
    return drawn ? TqUI::kOk : TqUI::kFailed;
}

// Each CWaterMark is reduced to its WaterMarkSettings, so lists are compared by their stored
// values alone and a rebuilt outline does not count as a change.
std::vector<WaterMarkSettings> settingsOf(const WaterMarkList& list) {
    return {list.begin(), list.end()};
}

} // namespace

void CWatermarkListDlg::readRegistryList() {
    readWaterMarksFromRegistry(m_watermarks);
    // Remembered right after the read, before an edit can reach the list; saveToRegistry compares
    // with this state.
    m_stored.remember(settingsOf(m_watermarks));
}

void CWatermarkListDlg::saveToRegistry() {
    // A manager filled from a file has not read the registry, so an empty list serves as its
    // stored state.
    m_stored.rememberUnlessKnown({});
    // The callback leaves its argument unused: it holds the settings just copied from
    // m_watermarks, while the writer takes the list itself.
    m_stored.save(settingsOf(m_watermarks), [&](const std::vector<WaterMarkSettings>&) {
        return writeWaterMarksToRegistry(m_watermarks);
    });
}

bool CWatermarkListDlg::loadFromRegistry() {
    readRegistryList();
    return !m_watermarks.isEmpty();
}

bool CWatermarkListDlg::loadFromFile(const char* path) {
    readWmkFile(path);
    return !m_watermarks.isEmpty();
}

bool CWatermarkListDlg::rebuildOutlines() {
    return succeedsForEach(m_watermarks, std::mem_fn(&CWaterMark::buildOutline));
}

bool CWatermarkListDlg::useNames(const char* drawingPath, const char* layoutName) {
    // Whether these change anything does not tell: another handle may have stored the same names already.
    setWaterMarkFileName(drawingPath);
    setWaterMarkLayoutName(layoutName);
    // The names must be stored before this check, which compares with them. If one watermark of
    // three is out of date, all three are rebuilt, and the rebuild then decides the result.
    return std::ranges::all_of(m_watermarks, &CWaterMark::isBuiltForCurrentNames) || rebuildOutlines();
}

bool CWatermarkListDlg::drawAll(CDwgExport* device, uint32_t width, uint32_t height, double scale) {
    return succeedsForEach(m_watermarks,
                           [&](CWaterMark& mark) { return mark.draw(device, width, height, scale); });
}

bool CWatermarkListDlg::renderAll(HDC dc, uint32_t width, uint32_t height) {
    return succeedsForEach(m_watermarks,
                           [&](CWaterMark& mark) { return mark.renderToDC(dc, width, height); });
}

bool CWatermarkListDlg::drawToDC(HDC dc, COLORREF keyColor, uint32_t width, uint32_t height,
                                 unsigned transparency) {
    // CSize holds signed numbers, in which a width of 2147483648 would turn negative.
    if (width > INT_MAX || height > INT_MAX)
        return false;
    const auto render = [&](HDC page) { return renderAll(page, width, height); };
    return CPageBlend(CSize(width, height), render, dc, keyColor, transparency).run();
}

WaterMarkHandle createWaterMarkSetting(bool show) {
    auto manager = std::make_unique<CWatermarkListDlg>();
    manager->loadFromRegistry();
    // Without the dialog the manager is handed out even if the registry gave no watermark. With
    // it, OK passes ownership to the caller, while after Cancel the unique_ptr deletes the manager
    // and the caller gets null.
    return !show || manager->DoModal() == IDOK ? manager.release() : nullptr;
}

WaterMarkHandle createWaterMarkSettingFromFile(const char* path) {
    auto manager = std::make_unique<CWatermarkListDlg>();
    // A file cut after its first whole record still gives a handle, because loadFromFile asks
    // whether the list holds anything and not whether the read succeeded.
    return manager->loadFromFile(path) ? manager.release() : nullptr;
}

int drawWaterMark(WaterMarkHandle handle, CDwgExport* device, unsigned width, unsigned height,
                  const char* drawingPath, const char* layoutName) {
    // The order matters: the pointers are checked first, then the outlines are brought up to date,
    // then drawn. If a rebuild fails, nothing is drawn.
    return drawingResult(handle && device && handle->useNames(drawingPath, layoutName) &&
                         handle->drawAll(device, width, height, 1.0));
}

int drawWaterMarkToDC(WaterMarkHandle handle, HDC dc, COLORREF keyColor, unsigned width, unsigned height,
                      unsigned transparency, const char* drawingPath, const char* layoutName) {
    return drawingResult(handle && dc && handle->useNames(drawingPath, layoutName) &&
                         handle->drawToDC(dc, keyColor, width, height, transparency));
}

void releaseWaterMarkSetting(WaterMarkHandle handle) {
    // Deleting null does nothing, so the null of a failed or cancelled creation may be passed here
    // too.
    delete handle;
}
