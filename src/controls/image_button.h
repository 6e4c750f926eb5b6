#pragma once

#include <fx/controls.h>

/// The side of a button's text on which its image stands. Any other value puts both at the top left.
enum class ImagePosition : short { left = 1, right, above, below };

struct ImageAndTextLayout {
    CPoint image;
    CPoint text;
};

/// The top-left corners that centre an image and a text together. The spacing counts only when there are
/// both.
ImageAndTextLayout layOutImageAndText(const CRect& area, CSize image, CSize text, ImagePosition position,
                                      int spacing);

/// What CBmpButton and CSpeedButton share: an owner-drawn button with an image next to its text. Setters
/// repaint the button when they change something.
class CImageButton : public CButton {
public:
    /// From this module's resources.
    void LoadBitmap(UINT resourceId);

    void SetImagePosition(ImagePosition position) { Change(m_imagePosition, position); }
    void SetSpacing(short pixels) { Change(m_spacing, pixels); }
    /// Leaves out the image's pixels of the transparent colour.
    void SetTransparent(bool transparent) { Change(m_transparent, transparent); }
    void SetTransparentColor(COLORREF color) { Change(m_transparentColor, color); }

protected:
    explicit CImageButton(bool transparent) : m_transparent(transparent) {}

    void PreSubclassWindow() override;

    /// Draws the image and the text, which is embossed when the item is disabled.
    void DrawContent(const DRAWITEMSTRUCT& item, const CRect& area, HBITMAP image, const CString& text,
                     COLORREF textColor) const;

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value)
            Invalidate();
    }

    CBitmap m_bitmap;

private:
    ImagePosition m_imagePosition = ImagePosition::left;
    short m_spacing = 4;
    bool m_transparent;
    COLORREF m_transparentColor = RGB(0, 0, 0);
};
