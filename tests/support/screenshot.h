#pragma once

#include <fx/geometry.h>

/// Writes the top-left `size` pixels of a device context to a PNG file; throws when it cannot.
void savePng(HDC source, CSize size, const char* path);

/// The same for a whole window, with its frame.
void saveScreenshot(HWND window, const char* path);
