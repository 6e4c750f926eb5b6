#pragma once

#include <fx/controls.h>

/// The base of the static controls that do all their own painting.
class CPaintedStatic : public CStatic {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
