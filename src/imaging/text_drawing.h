// Text on the off-screen devices.
#pragma once

#include <fx/gdi.h>

constexpr char kDefaultFontFace[] = "Tahoma";
constexpr int kDefaultFontHeight = 16;

/// Selects a font like the context's current one, but of this face (cut to 31 bytes), height and weight.
/// The new font replaces the one in `owner`, which has to outlast its use in the context.
void selectDerivedFont(HDC dc, CFont& owner, const CString& face, int height, bool bold);

/// Measures a text in the context's font. For an empty text `size` is left alone.
void measureTextIn(HDC dc, const CString& text, CSize& size);

/// How far a line of text reaches as the context's font draws it, from where it starts. Some systems (Wine,
/// for one) draw a few letters of some fonts at some sizes a pixel wider or narrower than they measure them,
/// so a long text may reach a few pixels past its extent, or stop short of it.
int drawnTextWidth(HDC dc, const CString& text);

/// DrawText; nothing for an empty text.
void drawTextIn(HDC dc, const CString& text, RECT* rect, UINT format);
