// Copies of what the screen shows. Null when nothing of the area is on the screen.
#pragma once

#include "imaging/packed_dib.h"

enum CaptureMode : int { kCaptureWholeWindow = 1, kCaptureClientArea = 2 };

CBitmap captureScreenRect(const CRect& rect);
CBitmap captureWindow(HWND window, CaptureMode mode);
CBitmap captureWindowRect(HWND window, const CRect& clientRect);

PackedDib captureScreenRectAsDib(const CRect& rect);
PackedDib captureWindowAsDib(HWND window, CaptureMode mode);
PackedDib captureWindowRectAsDib(HWND window, const CRect& clientRect);
