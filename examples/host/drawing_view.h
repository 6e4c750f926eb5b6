#pragma once

#include "document.h"

#include <tqui/command_bus.h>

#include <fx/wnd.h>

#include <optional>

/// Shows the whole of the current layout, with the watermarks over it.
class DrawingView : public CWnd {
public:
    explicit DrawingView(const Document& document);
    ~DrawingView() override;

    COLORREF background() const { return m_background; }
    void setBackground(COLORREF color);
    /// In degrees, counter-clockwise.
    void setRotation(double degrees);
    /// Frames an area, or none.
    void setMarkedArea(std::optional<DrawingArea> area);

    /// What the window shows when it is not rotated.
    DrawingArea displayArea() const;
    /// Lets the user drag a rectangle; then, or with nothing after a right click or Escape, calls `done`.
    void pickWindow(std::function<void(std::optional<DrawingArea>)> done);
    bool isPicking() const { return m_picked != nullptr; }

protected:
    const fx::MessageMap& GetMessageMap() const override;

private:
    static void onDocumentChanged(zel::CMDCALLBACK code, ULONG_PTR, void* view, const zel::Command*);
    void OnPaint();
    bool OnEraseBkgnd(CDC&) { return true; }
    bool OnSetCursor(UINT);
    void OnButtonDown(UINT, CPoint point);
    void OnMouseMove(UINT, CPoint point);
    void OnButtonUp(UINT, CPoint point);
    void OnKeyDown(UINT key, UINT, UINT);
    void cancelPick() { endPick(std::nullopt); }

    void endPick(std::optional<DrawingArea> area);
    void discardPicture();
    void renderPicture(CDC& dc) const;
    void fitView() const;
    ViewPoint toView(CPoint point) const;
    CPoint toClient(const WorldPoint& point) const;
    DrawingArea areaBetween(CPoint first, CPoint second) const;

    const Document& m_document;
    COLORREF m_background = RGB(255, 255, 255);
    double m_rotation = 0;
    /// The drawing and the watermarks as last rendered; null when that is out of date.
    CBitmap m_picture;
    std::optional<DrawingArea> m_marked;
    std::function<void(std::optional<DrawingArea>)> m_picked;
    std::optional<CPoint> m_dragStart;
};
