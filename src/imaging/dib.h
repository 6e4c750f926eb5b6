#pragma once

#include "imaging/packed_dib.h"
#include "imaging/screen_capture.h"

#include <fx/archive.h>

#include <memory>

/// A device-independent image that can be drawn, and drawn into. It is held as a packed DIB, from which a
/// palette and a DIB section are rebuilt after every change.
///
/// An operation that replaces the image and fails leaves the old one in place. One that succeeds drops an
/// open drawing. Queries on an empty object give 0 or null.
class CDib : public CObject {
    DECLARE_SERIAL(CDib, CObject, 0)

    /// Stores or loads a bitmap file image. A failure is not reported.
    void Serialize(CArchive& archive) override;

    /// A black image; dibCreate says how the bit count is rounded.
    bool create(int width, int height, WORD bitCount);
    /// A white image in the screen's format.
    bool createScreenCompatible(int width, int height);
    /// Copies a DIB section, or converts a device-dependent bitmap.
    bool createFromBitmap(HBITMAP section);
    bool createFromBitmapAtDepth(HBITMAP section, WORD bitCount);
    /// The palette, which may be null, is the one that the device-dependent bitmap was drawn with.
    bool createFromDdb(HBITMAP bitmap, HPALETTE palette);
    bool createFromDdbAtDepth(HBITMAP bitmap, HPALETTE palette, WORD bitCount);

    bool captureScreenRect(const CRect& rect);
    bool captureWindow(HWND window, CaptureMode mode);
    bool captureWindowRect(HWND window, const CRect& clientRect);

    /// Copies the packed DIB that the bytes start with, if it fits them. The way in for bytes from outside.
    bool setFromPackedDib(std::span<const BYTE> bytes);
    /// Copies a packed DIB that is known to be complete. Fills in an image size of 0 in the caller's header.
    bool setFromPackedDib(BITMAPINFOHEADER* complete);
    bool setFromPackedDibAtDepth(BITMAPINFOHEADER* complete, WORD bitCount);
    /// Copies the packed DIB of a bitmap file image in memory, if it fits the bytes; dibFromFileImage says
    /// how.
    bool setFromFileImage(std::span<const BYTE> bytes);
    /// Loads a resource of this module that holds a bitmap file image.
    bool loadResource(const char* name, const char* type);
    bool loadResource(WORD id, const char* type) { return loadResource(MAKEINTRESOURCEA(id), type); }

    bool attach(PackedDib dib);
    PackedDib detach();
    /// Null when the object is empty or memory is short.
    std::unique_ptr<CDib> clone() const;

    /// Reads the bitmap file image at the file's position; dib_file.h says where it finds the pixels.
    bool read(CFile& file);
    bool write(CFile& file);
    bool readFile(const char* path);
    /// When this fails, an existing file stays as it was.
    bool writeFile(const char* path);

    // Drawing the image, which is not possible while a drawing into it is open.
    bool draw(HDC target, int x, int y, DWORD rop) const;
    bool blit(HDC target, int x, int y, int width, int height, int sourceX, int sourceY, DWORD rop) const;
    bool stretchDraw(HDC target, int x, int y, int width, int height, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD rop) const;
    bool stretchDrawRect(HDC target, const CRect& targetRect, const CRect& sourceRect, DWORD rop) const;
    bool drawTransparent(HDC target, int x, int y, COLORREF transparent) const;
    /// Shows the colour table as a grid; false for an image without one.
    bool drawPalette(HDC target, const CRect& rect) const;

    /// Ends an open drawing and opens another. The context, which draws nowhere when the object is empty,
    /// is valid until endDraw.
    CDC& beginDraw(HDC compatibleWith);
    /// Makes what was drawn into the section the image's content.
    bool endDraw();

    // Turns counter-clockwise.
    bool rotate90() { return rotate(1); }
    bool rotate180() { return rotate(2); }
    bool rotate270() { return rotate(3); }

    /// Sets the first entries of the colour table. An image of more than 8 bits a pixel stays as it is.
    bool setColors(std::span<const COLORREF> colors);
    bool convertBitCount(WORD bitCount);
    /// Converts the image; for 8 bits or fewer, with the colour table that suits its pixels best.
    bool quantize(WORD bitCount);

    bool isEmpty() const { return !LockedDib(m_dib); }
    int getWidth() const { return header().size().cx; }
    int getHeight() const { return header().size().cy; }
    WORD getBitCount() const { return header().biBitCount; }
    DWORD getCompression() const { return header().biCompression; }
    WORD getNumColors() const { return dibNumColors(m_dib); }
    WORD getPaletteSize() const { return dibPaletteSize(m_dib); }
    DWORD getBytesPerLine() const { return dibBytesPerLine(m_dib); }
    /// The packed DIB's pixels, until the image is replaced.
    BYTE* getBits() const;
    /// The byte within getBits that holds a pixel, rows counted from the top; 0 outside the image.
    size_t getPixelOffset(int x, int y) const;
    /// Black outside the image.
    COLORREF getPixel(int x, int y) const;

    HGLOBAL getHandle() const { return m_dib; }
    HPALETTE getPalette() const { return m_palette; }
    HBITMAP getBitmap() const { return m_bitmap; }

private:
    struct Drawing {
        Drawing(HDC compatibleWith, HPALETTE imagePalette, HBITMAP section)
            : dc(compatibleWith), palette(dc.SelectPalette(imagePalette)), bitmap(dc.Select(section)) {}

        CMemoryDC dc;
        CSelection palette;
        CSelection bitmap;
    };

    DibHeader header() const;
    bool contains(int x, int y) const;
    bool rotate(int quarterTurns);
    /// Calls `copy` with a context that shows the section, while the palette is in force in the target.
    template <class Copy>
    bool copyTo(HDC target, Copy copy) const;

    bool rebuild();
    bool rebuildBitmap();
    void rebuildPalette();

    PackedDib m_dib;
    CPalette m_palette;
    CBitmap m_bitmap;
    /// Last, so that it lets go of the palette and the section before they are deleted.
    std::optional<Drawing> m_drawing;
};
