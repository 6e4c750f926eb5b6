// A canvas of named items, each a rectangle with images and a text, rendered off the screen for the host to
// copy onto its window.
//
// The order of the virtual operations is part of the binary interface. Bitmaps stay the host's: they have to
// outlive their use here, and must not be selected into a device context during a repaint.
#pragma once

#include <tqui/api.h>

#include <string>

namespace ui {

/// Setters only store; a change shows after the next IControl::repaint.
class IItem {
public:
    /// Selects one of the four images.
    enum ITEM_STATUS : int { kStatus1 = 1, kStatus2 = 2, kStatus3 = 3, kStatus4 = 4 };

    /// The item's key in its canvas, fixed at creation.
    virtual const std::string& name() const = 0;
    virtual const std::string& text() const = 0;
    virtual void setText(const std::string& text) = 0;
    /// Black at first.
    virtual void setTextColor(COLORREF color) = 0;
    virtual COLORREF textColor() const = 0;
    /// The size is a LOGFONT height, 14 at first.
    virtual void setFont(const std::string& face, int size, bool bold) = 0;
    virtual int fontSize() const = 0;
    virtual bool isBold() const = 0;
    virtual const std::string& fontFace() const = 0;

    virtual void setImage1(HBITMAP image) = 0;
    virtual void setImage2(HBITMAP image) = 0;
    virtual void setImage3(HBITMAP image) = 0;
    virtual void setImage4(HBITMAP image) = 0;
    /// Whether the image is stretched over the rectangle, or drawn at its own size at the top left.
    virtual void setStretch(bool stretch) = 0;
    /// The status's image, or image 1 where that is null; null for a status outside 1 to 4.
    virtual HBITMAP currentImage() const = 0;
    virtual bool isStretch() const = 0;

    /// In canvas pixels, empty at first. A negative right or bottom stands for the canvas's edge.
    virtual void setRect(const RECT& rect) = 0;
    virtual const RECT& rect() const = 0;
    virtual ITEM_STATUS status() const = 0;
    virtual void setStatus(ITEM_STATUS status) = 0;
    /// From the rectangle's top left to the text's. The text is not wrapped, and is clipped to the rectangle.
    virtual const POINT& textOffset() const = 0;
    virtual void setTextOffset(int x, int y) = 0;

protected:
    ~IItem() = default;
};

class IControl {
public:
    /// Takes over an item of createItem. False, and the item stays the host's, when its name is taken.
    virtual bool addItem(IItem* item) = 0;
    /// Null when there is none of that name.
    virtual IItem* item(const std::string& name) const = 0;
    /// Removed items are released.
    virtual void removeAllItems() = 0;
    virtual bool removeItem(const std::string& name) = 0;

    /// Black at first.
    virtual void setBackgroundColor(COLORREF color) = 0;
    /// A bitmap that is stretched over the canvas, or null for none. An opaque one spares the colour fill.
    virtual void setBackground(HBITMAP bitmap, bool opaque) = 0;

    /// Repaints, after changing the size unless a side is below 2 or memory is short.
    virtual void resize(int width, int height) = 0;
    /// Copies what the last repaint rendered.
    virtual bool draw(HDC dc, int x, int y) = 0;
    /// Renders the background, then the items in the byte order of their names. A canvas that has no size yet
    /// becomes 2 x 2.
    virtual void repaint() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void reserved1(void*) = 0;
    virtual void reserved2(void*) = 0;
    virtual void reserved3(void*) = 0;

protected:
    ~IControl() = default;
};

TQUI_API IItem* createItem(const std::string& name, const std::string& text, IItem::ITEM_STATUS status);
/// Only for an item that no canvas owns. Null is ignored.
TQUI_API void releaseItem(IItem* item);

TQUI_API IControl* createControl();
/// Releases the canvas with its items. Null is ignored.
TQUI_API void releaseControl(IControl* control);

} // namespace ui
