// The names that the macros in a watermark's text stand for. All handles share them.
#pragma once

#include <fx/string.h>

/// The path of the drawing, as the host passed it.
extern CString g_waterMarkFileName;
extern CString g_waterMarkLayoutName;

// Both return false and change nothing for null, and for the current name in any letter case.
bool setWaterMarkFileName(const char* path);
bool setWaterMarkLayoutName(const char* name);
