#include "imaging/dib.h"
#include "imaging/test_images.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/whole_file.h"

TEST_CASE("a saved bitmap file loads again") {
    const TempFolder folder;
    const CString path = folder.write("picture.bmp", std::string(5000, 'x'));
    REQUIRE(dibSaveFile(dibOf("RGB/CMY"), path));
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
    CHECK_FALSE(dibSaveFile(dibFromBytes(packed(BITMAPCOREHEADER{12, 1, 1, 1, 24}, Bytes(4))), path));
    CHECK_FALSE(CDib().writeFile(path));
    CHECK_FALSE(dibSaveFile(dibOf("R"), folder.path("no folder\\picture.bmp")));
    CHECK(fileContents(path) == "old");
}

TEST_CASE("the pixel offset counts when a file is read by handle, and has to lie within the file") {
    const TempFolder folder;
    const Bytes redThenBlue = packed(DibHeader::of({1, 1}, 24), {0, 0, 255, 0, 255, 0, 0, 0});
    for (const auto& [offset, picture] :
         {std::pair<DWORD, std::string>{0, "R"}, {58, "B"}, {59, "nothing"}, {UINT_MAX, "nothing"}}) {
        const CString path = folder.write("picture.bmp", textOf(fileImageOf(redThenBlue, offset)));
        const HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        CHECK(pictureOf(dibReadFile(file)) == picture);
        CHECK(CloseHandle(file));
    }
    CHECK(!dibReadFile(INVALID_HANDLE_VALUE));
}
