/*
 * Checks files on disk and in memory, the flags of opening, and the extended form of long paths.
 * The first test runs one writing and one checking lambda over both kinds of file, so that they
 * have to agree. The tests share no state; those that touch the disk work in a TempFolder of their
 * own.
 */
#include "support/temp_folder.h"
#include "support/test.h"

#include <fx/file.h>

TEST_CASE("disk and memory files write, seek and read alike") {
    const TempFolder folder;
    const auto write = [](CFile& file) {
        file.Write("abcdef", 6);
        file.Seek(-2, CFile::end);
        // Position 4 is two before the end, so XYZ overwrites ef and adds a byte: abcdXYZ, seven
        // in all.
        file.Write("XYZ", 3);
    };
    const auto verify = [](CFile& file) {
        char buffer[16] = {};
        CHECK(file.GetLength() == 7);
        CHECK(file.Seek(2, CFile::begin) == 2);
        CHECK(file.Read(buffer, sizeof buffer) == 5);
        CHECK(CString(buffer) == "cdXYZ");
        CHECK(file.Read(buffer, 1) == 0);
        // The reads ended at 7, so eight back would be -1, before the start.
        CHECK_THROWS_AS(file.Seek(-8, CFile::current), CFileException);
        CHECK_THROWS_AS(file.Write("x", 1), CFileException);
    };

    CFile disk;
    REQUIRE(disk.Open(folder.path("f"), CFile::modeCreate | CFile::modeWrite));
    write(disk);
    REQUIRE(disk.Open(folder.path("f"), CFile::modeRead));
    verify(disk);

    CMemFile growing;
    write(growing);
    CMemFile view(growing.GetBytes());
    verify(view);
}

TEST_CASE("CFile::Open keeps to its sharing and creation flags") {
    const TempFolder folder;
    const CString path = folder.write("f", "kept");
    CFile reader, other;
    CHECK_FALSE(reader.Open(folder.path("missing"), CFile::modeRead));
    CHECK_FALSE(other.Open(path, CFile::modeCreateNew | CFile::modeWrite));
    REQUIRE(reader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    // modeCreate would empty the file, so the refusal has to come before any truncation.
    CHECK_FALSE(other.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone));
    CHECK(fileContents(path) == "kept");
}

TEST_CASE(
    "extendedPath changes a path from MAX_PATH characters on, and neither a device's nor an extended one") {
    // 3 + 256 = 259 characters, which with the terminating null just fill MAX_PATH.
    const std::wstring shorter = L"C:\\" + std::wstring(MAX_PATH - 4, L'a');
    const std::wstring device = L"\\\\.\\" + std::wstring(MAX_PATH, L'a');
    CHECK(fx::extendedPath(shorter) == shorter);
    CHECK(fx::extendedPath(shorter + L'b') == L"\\\\?\\" + shorter + L'b');
    // Windows does not resolve dots behind the prefix, so they must be resolved before it is
    // added.
    CHECK(fx::extendedPath(shorter + L"\\..\\b") == L"\\\\?\\C:\\b");
    CHECK(fx::extendedPath(device) == device);
    CHECK(fx::extendedPath(L"\\\\?\\" + shorter + L"\\..\\b") == L"\\\\?\\" + shorter + L"\\..\\b");
    // A folder that is to be created needs room for a short name as well.
    const std::wstring folder = shorter.substr(0, MAX_PATH - 12);
    CHECK(fx::extendedFolderPath(folder.substr(0, folder.size() - 1)) == folder.substr(0, folder.size() - 1));
    CHECK(fx::extendedFolderPath(folder) == L"\\\\?\\" + folder);
}
