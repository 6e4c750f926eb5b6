/*
 * Reads and writes pen sets as a header string followed by records of a zero-terminated name and a
 * fixed block of pen bytes. Both readers go through findSet, which rewinds the file and passes
 * over the sets in order. One file can thus be asked for several sets in turn.
 */
#include "printing/pen_set_file.h"

#include "util/byte_reader.h"
#include "util/color_index.h"
#include "util/file_text.h"

#include <cmath>

namespace {

constexpr const char* kHeader = "Quillmark Pen Sets";

using PenBytes = std::array<BYTE, (sizeof(int16_t) + sizeof(double)) * TqUI::kColorCount>;

void writeText(CFile& file, const CString& text) {
    file.Write(text.GetString(), text.GetLength() + 1);
}

bool readHeader(CFile& file) {
    file.SeekToBegin();
    return readZeroTerminatedString(file) == kHeader;
}

// Decodes into a copy, so a bad colour or width halfway leaves `pens` whole. The copy starts from
// `pens` because the bytes hold no device widths.
bool decodePens(const PenBytes& bytes, PenTable& pens) {
    CByteReader reader(bytes);
    PenTable decoded = pens;
    for (TqUI::tagPENWIDTHS& pen : decoded)
        if (!reader.read(pen.colorIndex, pen.width) || !isColorIndex(pen.colorIndex) ||
            !std::isfinite(pen.width))
            return false;
    pens = decoded;
    return true;
}

/// Passes from set to set until `isWanted` accepts a name, and returns that set's pens.
template <class Predicate>
std::optional<PenBytes> findSet(CFile& file, Predicate isWanted) {
    try {
        if (!readHeader(file))
            return std::nullopt;
        for (CString name; !(name = readZeroTerminatedString(file)).IsEmpty();) {
            // The name is judged before its pens are read, which is how readPenSetNames comes to
            // list a set that is cut short. For readPenSet the short read throws instead, and the
            // set counts as missing.
            const bool wanted = isWanted(name);
            PenBytes bytes;
            file.ReadExactly(bytes.data(), bytes.size());
            if (wanted)
                return bytes;
        }
    } catch (const CFileException&) {
        // The sets end where the file stops being readable.
    }
    return std::nullopt;
}

} // namespace

void writePenSetFileHeader(CFile& file) {
    writeText(file, kHeader);
}

// Fields go out one by one, 2 + 8 bytes a pen, without padding or device width; decodePens relies
// on this order.
void writePenSet(CFile& file, const CString& name, const PenTable& pens) {
    writeText(file, name);
    for (const TqUI::tagPENWIDTHS& pen : pens) {
        file.Write(&pen.colorIndex, sizeof pen.colorIndex);
        file.Write(&pen.width, sizeof pen.width);
    }
}

CStringArray readPenSetNames(CFile& file) {
    CStringArray names;
    findSet(file, [&](const CString& name) {
        names.push_back(name);
        return false;
    });
    return names;
}

bool readPenSet(CFile& file, const CString& name, PenTable& pens) {
    const auto bytes = findSet(file, [&](const CString& each) { return each.EqualsNoCase(name); });
    return bytes && decodePens(*bytes, pens);
}
