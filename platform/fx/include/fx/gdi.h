// GDI objects and device contexts. All convert to their handles, so the Win32 drawing calls take them as
// they are; what the classes add is ownership.
#pragma once

#include <fx/geometry.h>
#include <fx/handle.h>
#include <fx/string.h>

#include <optional>

namespace fx {
struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
} // namespace fx

/// Owns a GDI object. Every kind can also adopt a handle that an API returned.
template <class Handle>
using CGdiObject = fx::UniqueHandle<Handle, fx::DeleteGdiObject>;

class CPen : public CGdiObject<HPEN> {
public:
    using UniqueHandle::UniqueHandle;
    CPen(int style, int width, COLORREF color) : UniqueHandle(CreatePen(style, width, color)) {}
};

class CBrush : public CGdiObject<HBRUSH> {
public:
    using UniqueHandle::UniqueHandle;
    static CBrush Solid(COLORREF color) { return CBrush(CreateSolidBrush(color)); }
};

class CFont : public CGdiObject<HFONT> {
public:
    using UniqueHandle::UniqueHandle;
    explicit CFont(const LOGFONTA& description) : UniqueHandle(CreateFontIndirectA(&description)) {}

    /// The description of any font, to derive another from.
    static LOGFONTA Describe(HGDIOBJ font) {
        LOGFONTA description{};
        GetObjectA(font, sizeof description, &description);
        return description;
    }
};

class CBitmap : public CGdiObject<HBITMAP> {
public:
    using UniqueHandle::UniqueHandle;

    static CBitmap Compatible(HDC dc, CSize size) {
        return CBitmap(CreateCompatibleBitmap(dc, size.cx, size.cy));
    }
    static CBitmap Load(UINT resourceId, HINSTANCE module = AfxGetResourceHandle()) {
        return CBitmap(LoadBitmapA(module, MAKEINTRESOURCEA(resourceId)));
    }
    /// The size of any bitmap; empty for a handle that is none.
    static CSize SizeOf(HBITMAP bitmap) {
        BITMAP info{};
        GetObjectA(bitmap, sizeof info, &info);
        return {info.bmWidth, info.bmHeight};
    }
};

class CRgn : public CGdiObject<HRGN> {
public:
    using UniqueHandle::UniqueHandle;
    static CRgn Rect(const RECT& rect) { return CRgn(CreateRectRgnIndirect(&rect)); }
};

using CPalette = CGdiObject<HPALETTE>;

/// Keeps an object selected into a device context; the one it replaced is put back at the end of the scope.
/// Declare it after the object, which then outlives it.
class FX_API CSelection {
public:
    CSelection() = default;
    /// A null object selects nothing.
    CSelection(HDC dc, HGDIOBJ object);
    /// Selects and realises a palette.
    CSelection(HDC dc, HPALETTE palette, bool forceBackground);
    CSelection(CSelection&& other) noexcept;
    /// There is no assignment: a new selection would be made before the old one is undone. Call Restore,
    /// or hold the selection in a std::optional.
    CSelection& operator=(CSelection&&) = delete;
    ~CSelection() { Restore(); }

    /// False when nothing was selected.
    explicit operator bool() const { return m_previous != nullptr; }
    void Restore();

private:
    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
    bool m_isPalette = false;
};

/// Owns a pen or a brush and keeps it selected, for code that changes its tools as it draws.
template <class Object>
class COwnedSelection {
public:
    /// Deletes the present object and selects this one in its place.
    void Select(HDC dc, Object object) {
        Deselect();
        m_object = std::move(object);
        Reselect(dc);
    }
    /// Puts back the context's previous object, and keeps this one for Reselect.
    void Deselect() { m_selection.reset(); }
    void Reselect(HDC dc) { m_selection.emplace(dc, m_object); }
    void Reset() { Select(nullptr, {}); }

private:
    Object m_object;
    std::optional<CSelection> m_selection;
};

/// A device context that somebody else owns; the base of those that own theirs.
class FX_API CDC : fx::NonCopyable {
public:
    explicit CDC(HDC dc) : m_hDC(dc) {}
    virtual ~CDC();

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }

    [[nodiscard]] CSelection Select(HGDIOBJ object) const { return {m_hDC, object}; }
    [[nodiscard]] CSelection SelectPalette(HPALETTE palette, bool forceBackground = true) const {
        return {m_hDC, palette, forceBackground};
    }
    /// Saves the whole state until the end of the scope.
    [[nodiscard]] auto SaveState() const {
        return fx::ScopeExit([dc = m_hDC, level = SaveDC(m_hDC)] { RestoreDC(dc, level); });
    }

    /// A line with the current pen; as always in GDI, without its last pixel.
    void Line(CPoint from, CPoint to) const;
    /// A rectangle with the current pen and brush.
    void Rectangle(const CRect& rect) const;
    void FillSolidRect(const CRect& rect, COLORREF color) const;
    void TextOut(CPoint topLeft, const CString& text) const;
    CSize GetTextExtent(const CString& text) const;

protected:
    HDC m_hDC;
};

/// Owns a context that CreateDC or one of its kin returned, such as a printer's.
class FX_API COwnedDC : public CDC {
public:
    explicit COwnedDC(HDC adopted) : CDC(adopted) {}
    ~COwnedDC() override;
};

/// A memory context compatible with another context, or with the screen.
class CMemoryDC : public COwnedDC {
public:
    explicit CMemoryDC(HDC compatibleWith = nullptr) : COwnedDC(CreateCompatibleDC(compatibleWith)) {}
};

/// The context of a window's client area.
class FX_API CClientDC : public CDC {
public:
    explicit CClientDC(HWND window) : CDC(GetDC(window)), m_window(window) {}
    ~CClientDC() override;

private:
    HWND m_window;
};

class CScreenDC : public CClientDC {
public:
    CScreenDC() : CClientDC(nullptr) {}
};

/// The context for answering WM_PAINT.
class FX_API CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND window);
    ~CPaintDC() override;

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

/// Shows the wait cursor until the end of the scope.
class CWaitCursor : fx::NonCopyable {
public:
    CWaitCursor() : m_previous(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};
