// The choice of layouts for each drawing of a batch.
//
// Both sides read and write these records in place, so their members, and the order of them, are part of the
// binary interface. All their operations are inline: a record that the host builds is allocated and freed by
// the host's own code, and the library only ever copies it.
//
//     AdvancedExportParam batch;
//     ExportDrawing& drawing = batch.addTailOrThrow();
//     drawing.setPath(L"C:\\Plans\\Ground floor.dwg");
//     drawing.setMode(TqUI::kSelectModelSpace);
//     if (AdvancedExportParam* chosen = createAdvancedExportParam(&batch, false, &useLayerRules)) {
//         drawing.copyFrom(*chosen->getAt(0));
//         releaseAdvancedExportParam(chosen);
//     }
#pragma once

#include <tqui/api.h>
#include <tqui/linked_list.h>

#include <algorithm>
#include <string>

namespace TqUI {

/// Which of a drawing's layouts are selected. Any other value selects them all.
enum SelectionMode : int32_t {
    kSelectModelSpace = 1,
    kSelectAllLayouts = 2,
    kSelectCurrentLayout = 3,
    kSelectPaperSpaces = 4,
    kSelectNothing = 5,
};

namespace detail {

/// Replaces an owned block with a copy of `count` elements and a NUL, or with null. The source may lie in the
/// old block.
template <class T>
void replaceBlock(T*& block, const T* source, size_t count) {
    T* const copy = source ? new T[count + 1] : nullptr;
    if (copy)
        *std::copy_n(source, count, copy) = T{};
    delete[] std::exchange(block, copy);
}

template <class Char>
void replaceText(Char*& text, const Char* source) {
    replaceBlock(text, source, source ? std::char_traits<Char>::length(source) : 0);
}

} // namespace detail
} // namespace TqUI

/// One layout of a drawing. It owns its texts, which are null when unset and change through the setters only.
struct ExportLayout : fx::NonCopyable {
    char* name = nullptr;
    char* bookmark = nullptr;
    bool selected = true;

    ExportLayout() = default;
    ~ExportLayout() { clear(); }

    void setName(const char* text) { TqUI::detail::replaceText(name, text); }
    void setBookmark(const char* text) { TqUI::detail::replaceText(bookmark, text); }

    void clear() {
        setName(nullptr);
        setBookmark(nullptr);
        selected = true;
    }
    void copyFrom(const ExportLayout& source) {
        setName(source.name);
        setBookmark(source.bookmark);
        selected = source.selected;
    }
};

/// One drawing of the batch. It owns its texts and its preview as a layout does.
struct ExportDrawing : fx::NonCopyable {
    wchar_t* path = nullptr;
    char* bookmark = nullptr;
    /// A bitmap file image, followed by a NUL that previewSize does not count.
    BYTE* preview = nullptr;
    int32_t previewSize = 0;
    /// The TqUI::SelectionMode last applied; 0 for none. While `layouts` is empty it is all there is to go
    /// by.
    int32_t mode = 0;
    /// A position in `layouts`, or -1.
    int32_t currentLayout = -1;
    /// The host's own items: copied and checked, but never shown or changed.
    CLinkedList<ExportLayout> extraItems;
    /// In the drawing's order, model space first. The dialog fills an empty list when it opens the drawing.
    CLinkedList<ExportLayout> layouts;
    /// The host's own: never read or copied.
    int32_t spareIndex = -1;
    /// Whether the dialog has tried to open the drawing.
    bool loaded = false;

    ExportDrawing() = default;
    ~ExportDrawing() { clear(); }

    void setPath(const wchar_t* text) { TqUI::detail::replaceText(path, text); }
    void setBookmark(const char* text) { TqUI::detail::replaceText(bookmark, text); }
    /// Null, or a negative size, leaves no preview.
    void setPreview(const BYTE* bytes, int32_t size);
    /// Stores the mode and selects the layouts by it.
    void setMode(int32_t newMode);

    /// Whether each of the two lists is either empty or has a selected entry.
    bool hasSelection() const;

    /// Keeps only `loaded`, and leaves the mode at TqUI::kSelectAllLayouts.
    void clear();
    /// The copy shares nothing with its source.
    void copyFrom(const ExportDrawing& source);
};

/// The drawings, in the order of the batch.
using AdvancedExportParam = CLinkedList<ExportDrawing>;

/// Lets the user choose layouts in a copy of the batch and, in bookmark mode, edit the bookmarks. After OK,
/// which takes a selection in every drawing, it updates `useLayerOptions` and returns the copy. Otherwise,
/// also when a pointer is null, it returns null. Without bookmark mode a layout is listed by its bookmark, or
/// by its name where it has none.
///
/// The copy is the library's memory. Its flags and numbers may be changed, but its texts, previews and lists
/// only in records of the host's own, made with copyFrom.
TQUI_FUNCTION AdvancedExportParam* createAdvancedExportParam(const AdvancedExportParam* batch,
                                                             bool bookmarkMode, bool* useLayerOptions);

/// Only for what createAdvancedExportParam returned, null included.
TQUI_FUNCTION void releaseAdvancedExportParam(AdvancedExportParam* chosen);

inline void ExportDrawing::setPreview(const BYTE* bytes, int32_t size) {
    TqUI::detail::replaceBlock(preview, size < 0 ? nullptr : bytes, static_cast<size_t>(size));
    previewSize = preview ? size : 0;
}

inline void ExportDrawing::setMode(int32_t newMode) {
    const auto selects = [this](int index) {
        switch (mode) {
        case TqUI::kSelectModelSpace:
            return index == 0;
        case TqUI::kSelectCurrentLayout:
            return index == currentLayout;
        case TqUI::kSelectPaperSpaces:
            return index != 0;
        case TqUI::kSelectNothing:
            return false;
        default:
            return true;
        }
    };
    mode = newMode;
    for (int index = 0; ExportLayout & layout : layouts)
        layout.selected = selects(index++);
}

inline bool ExportDrawing::hasSelection() const {
    const auto passes = [](const CLinkedList<ExportLayout>& items) {
        return items.isEmpty() || std::ranges::any_of(items, &ExportLayout::selected);
    };
    return passes(extraItems) && passes(layouts);
}

inline void ExportDrawing::clear() {
    setPath(nullptr);
    setBookmark(nullptr);
    setPreview(nullptr, 0);
    mode = TqUI::kSelectAllLayouts;
    currentLayout = spareIndex = -1;
    extraItems.removeAll();
    layouts.removeAll();
}

inline void ExportDrawing::copyFrom(const ExportDrawing& source) {
    if (&source == this)
        return;
    clear();
    mode = source.mode;
    currentLayout = source.currentLayout;
    loaded = source.loaded;
    setPath(source.path);
    setBookmark(source.bookmark);
    setPreview(source.preview, source.previewSize);
    for (const ExportLayout& item : source.extraItems)
        extraItems.addTailOrThrow().copyFrom(item);
    for (const ExportLayout& layout : source.layouts)
        layouts.addTailOrThrow().copyFrom(layout);
}

namespace TqUI::detail {

constexpr size_t byPointerSize(size_t in32Bits, size_t in64Bits) {
    return sizeof(void*) == 4 ? in32Bits : in64Bits;
}

static_assert(offsetof(ExportLayout, name) == 0);
static_assert(offsetof(ExportLayout, bookmark) == byPointerSize(4, 8));
static_assert(offsetof(ExportLayout, selected) == byPointerSize(8, 16));
static_assert(sizeof(ExportLayout) == byPointerSize(12, 24));

static_assert(offsetof(ExportDrawing, path) == 0);
static_assert(offsetof(ExportDrawing, bookmark) == byPointerSize(4, 8));
static_assert(offsetof(ExportDrawing, preview) == byPointerSize(8, 16));
static_assert(offsetof(ExportDrawing, previewSize) == byPointerSize(12, 24));
static_assert(offsetof(ExportDrawing, mode) == byPointerSize(16, 28));
static_assert(offsetof(ExportDrawing, currentLayout) == byPointerSize(20, 32));
static_assert(offsetof(ExportDrawing, extraItems) == byPointerSize(24, 40));
static_assert(offsetof(ExportDrawing, layouts) == byPointerSize(36, 64));
static_assert(offsetof(ExportDrawing, spareIndex) == byPointerSize(48, 88));
static_assert(offsetof(ExportDrawing, loaded) == byPointerSize(52, 92));
static_assert(sizeof(ExportDrawing) == byPointerSize(56, 96));

} // namespace TqUI::detail
