/*
 * Saves small pictures to a temporary folder, loads them back and compares them as text, one
 * letter per pixel with a slash between rows. A table of six readers then takes in the same set of
 * file images, which differ in their pixel offset. Each reader is handed both a path and the bytes
 * and uses one of them, so the loop has to write the bytes to the path before it calls any reader.
 */
#include "imaging/dib.h"
#include "imaging/test_images.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/whole_file.h"

#include <functional>

TEST_CASE("a saved bitmap file loads again") {
    const TempFolder folder;
    // The file starts out longer than the picture, so the size check fails if a save leaves old
    // bytes behind the new ones.
    const CString path = folder.write("picture.bmp", std::string(5000, 'x'));
    REQUIRE(dibSaveFile(dibOf("RGB/CMY"), path));
    // File header, info header, then two rows of three 3-byte pixels: 9 bytes padded to 12, which
    // makes 78 in total.
    CHECK(fileContents(path).size() == 14 + 40 + 2 * 12);
    CHECK(pictureOf(dibLoadFile(path)) == "RGB/CMY");
    CHECK(!dibLoadFile(folder.path("missing.bmp")));

    CDib image;
    CHECK_FALSE(image.readFile(folder.path("missing.bmp")));
    REQUIRE(image.readFile(path));
    REQUIRE(image.rotate180());
    REQUIRE(image.writeFile(path));
    CHECK(pictureOf(dibLoadFile(path)) == "YMC/BGR");
}

TEST_CASE("a save that fails says so and keeps the existing file") {
    const TempFolder folder;
    const CString path = folder.write("picture.bmp", "old");
    // An image with the 12-byte core header cannot be saved. The last check shows that this
    // refusal and the empty image's left the old bytes alone.
    CHECK_FALSE(dibSaveFile(dibFromBytes(packed(BITMAPCOREHEADER{12, 1, 1, 1, 24}, Bytes(4))), path));
    CHECK_FALSE(CDib().writeFile(path));
    CHECK_FALSE(dibSaveFile(dibOf("R"), folder.path("no folder\\picture.bmp")));
    CHECK(fileContents(path) == "old");
}

namespace {

/// Each reader of a bitmap file image, with the picture that it reads from the bytes.
const struct {
    const char* name;
    std::function<std::string(const CString& path, const Bytes& bytes)> read;
} kFileReaders[] = {
    {"CDib::read",
     [](const CString&, const Bytes& bytes) {
         CMemFile file(bytes);
         CDib image;
         // The result is ignored on purpose: a failed read leaves the new image empty, and
         // pictureOf then gives "nothing".
         image.read(file);
         return pictureOf(image.getHandle());
     }},
    {"CDib::readFile",
     [](const CString& path, const Bytes&) {
         CDib image;
         image.readFile(path);
         return pictureOf(image.getHandle());
     }},
    {"CDib::Serialize",
     [](const CString&, const Bytes& bytes) {
         CMemFile file(bytes);
         CArchive archive(file, CArchive::load);
         CDib image;
         image.Serialize(archive);
         return pictureOf(image.getHandle());
     }},
    {"CDib::setFromFileImage",
     [](const CString&, const Bytes& bytes) {
         CDib image;
         image.setFromFileImage(bytes);
         return pictureOf(image.getHandle());
     }},
    {"dibLoadFile", [](const CString& path, const Bytes&) { return pictureOf(dibLoadFile(path)); }},
    {"dibReadFile",
     [](const CString& path, const Bytes&) {
         // Share mode 0 shuts out other opens, so the handle must be closed before the path is
         // used again. The scope guard does that once the picture has been taken.
         const HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
         const fx::ScopeExit close([&] { CloseHandle(file); });
         return pictureOf(dibReadFile(file));
     }},
};

} // namespace

TEST_CASE("every reader takes the pixels from the pixel offset when it lies in the file behind the table") {
    const TempFolder folder;
    const CString path = folder.path("picture.bmp");
    // The red pixel right behind the header, then a blue one. The file ends at 62.
    const Bytes redThenBlue = packed(DibHeader::of({1, 1}, 24), {0, 0, 255, 0, 255, 0, 0, 0});
    CMemFile written;
    REQUIRE(dibWriteImage(dibOf("RGB/CMY", 8), written));
    const Bytes gap = withPixelGap({written.GetBytes().begin(), written.GetBytes().end()}, 100);

    // The headers fill bytes 0 to 53, red starts at 54 and blue at 58, each row being 3 bytes plus
    // 1 of padding. Offset 59 leaves 3 of the 4 bytes needed, so the file is refused. Offset 62 is
    // the end of the file, so it is ignored and the pixels are taken from 54.
    const struct {
        const char* kind;
        Bytes bytes;
        std::string picture;
    } files[] = {
        {"no offset", fileImageOf(redThenBlue, 0), "R"},
        {"an offset into the header", fileImageOf(redThenBlue, 50), "R"},
        {"an offset behind the table", fileImageOf(redThenBlue, 54), "R"},
        {"an offset further on", fileImageOf(redThenBlue, 58), "B"},
        {"an offset that leaves too few pixels", fileImageOf(redThenBlue, 59), "nothing"},
        {"an offset at the end", fileImageOf(redThenBlue, 62), "R"},
        {"an offset far beyond the end", fileImageOf(redThenBlue, UINT_MAX), "R"},
        {"a table, a gap of 100 bytes, then the pixels", gap, "RGB/CMY"},
        {"the same one byte short", {gap.begin(), gap.end() - 1}, "nothing"},
    };
    for (const auto& file : files) {
        writeFile(path, textOf(file.bytes));
        for (const auto& [name, read] : kFileReaders) {
            INFO(CString(name), " with ", CString(file.kind));
            CHECK(read(path, file.bytes) == file.picture);
        }
    }
    CHECK(!dibReadFile(INVALID_HANDLE_VALUE));
}
