#pragma once

#include <fx/controls.h>

/// A push button that shows a colour, with its caption in the inverse colour.
class CColorBox : public CButton {
public:
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }

    /// Draws a dark line round the button.
    void SetDarkFrame(bool dark);
    bool GetDarkFrame() const { return m_darkFrame; }

    /// A flag for the owner's own use.
    void SetUserFlag(bool flag) { m_userFlag = flag; }
    bool GetUserFlag() const { return m_userFlag; }

    /// The 16 custom colours that ChooseColor shows and updates. They stay the caller's.
    void SetCustomColors(COLORREF* colors) { m_customColors = colors; }
    /// Runs the system's colour dialog; true when that changed the colour.
    bool ChooseColor();

protected:
    void PreSubclassWindow() override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void DrawMargin(const CDC& dc, const CRect& client) const;
    void DrawSwatch(const CDC& dc, const CRect& swatch) const;
    void DrawCaption(const CDC& dc, CRect swatch, UINT state) const;

    COLORREF m_color = RGB(0, 0, 0);
    bool m_userFlag = true;
    bool m_darkFrame = false;
    COLORREF* m_customColors = nullptr;
};
