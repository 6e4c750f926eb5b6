// Bitmap files: a 14-byte file header, then a packed DIB with an info header.
#pragma once

#include "imaging/packed_dib.h"

#include <fx/file.h>

// The readers take the pixels from the file header's pixel offset when it lies within the file and not before
// the end of the colour table, and else from right behind the table, where writers that ignore the offset put
// them. Either way the files that dibWriteImage writes read back.

/// Reads and checks the bitmap file image at the file's position, and leaves the position behind it. The
/// colour count and the image size are filled in. Null when there is no complete image, or it cannot be read.
PackedDib dibReadImage(CFile& file);

/// Writes a bitmap file image, and stores the image size that it wrote in the header. False when the image
/// has a core header, or when not everything could be written.
bool dibWriteImage(HGLOBAL dib, CFile& file);

/// What follows the file header of a bitmap file image in memory; empty when the bytes are not of that type.
std::span<const BYTE> skipBitmapFileHeader(std::span<const BYTE> fileImage);
/// The packed DIB of a bitmap file image in memory, which may have a core header; null when the bytes hold
/// no complete image.
PackedDib dibFromFileImage(std::span<const BYTE> fileImage);

/// Reads the bitmap file image at the position of an open file.
PackedDib dibReadFile(HANDLE file);
/// Reads a bitmap file under the wait cursor, and leaves the arrow cursor.
PackedDib dibLoadFile(const char* path);
/// Creates or replaces a bitmap file. When that fails, an existing file stays as it was.
bool dibSaveFile(HGLOBAL dib, const char* path);
