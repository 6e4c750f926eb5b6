#pragma once

#include "controls/image_button.h"

/// A push button with an image next to its text.
class CBmpButton : public CImageButton {
public:
    CBmpButton() : CImageButton(/*transparent=*/false) {}

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;
};
