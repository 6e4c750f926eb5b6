#pragma once

#include "controls/image_button.h"

/// A tool-bar button: an image, flat until the mouse is over it.
class CSpeedButton : public CImageButton {
public:
    enum class Style {
        push,
        /// A click checks the button, which stays down until its owner unchecks it.
        toggle,
    };

    CSpeedButton() : CImageButton(/*transparent=*/true) {}

    /// The image shown while the button is disabled, from this module's resources.
    void LoadDisabledBitmap(UINT resourceId);

    void SetChecked(bool checked) { Change(m_checked, checked); }
    bool IsChecked() const { return m_checked; }

    void SetToggleStyle(Style style) { Change(m_style, style); }
    /// A button that is not flat always shows its edge.
    void SetFlat(bool flat) { Change(m_flat, flat); }
    void SetShowText(bool show) { Change(m_showText, show); }
    void SetTextColor(COLORREF color) { Change(m_textColor, color); }
    void SetFaceColor(COLORREF color) { Change(m_faceColor, color); }

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void OnMouseMove();
    void OnMouseLeave() { Change(m_hovered, false); }
    void OnLButtonDown();
    void OnLButtonUp(UINT keyFlags, CPoint point);

    bool IsLatched() const { return m_style == Style::toggle && m_checked; }

    CBitmap m_disabledBitmap;
    bool m_checked = false;
    bool m_showText = false;
    COLORREF m_textColor = GetSysColor(COLOR_BTNTEXT);
    Style m_style = Style::push;
    bool m_flat = true;
    bool m_hovered = false;
    COLORREF m_faceColor = GetSysColor(COLOR_BTNFACE);
    bool m_checkedBeforePress = false;
};
