/*
 * Builds paths from known parts and checks that each part comes back, then covers double-byte
 * folder names and the sort order of files. Whether a backslash byte separates folders depends on
 * the code page of the run, so those expectations branch on it.
 */
#include "util/paths.h"

#include "support/locales.h"
#include "support/test.h"
#include "util/file_kinds.h"

TEST_CASE("A path splits into drive, directory, name and extension") {
    const CString longName = std::string(5000, 'x');
    // Only the last dot starts an extension, a dot in a folder name does not, and a share belongs
    // to the directory, not the drive. The parts of 5000 characters would overrun any buffer of
    // MAX_PATH.
    const struct {
        CString drive, directory, name, extension;
    } cases[] = {
        {"C:", "\\a\\", "b", ".shx"},
        {"C:", "\\a\\", "b.c", ".d"},
        {"C:", "\\a.b\\", "name", ""},
        {"C:", "", "b", "."},
        {"", "\\\\server\\share/a/", "", ".ini"},
        {"", "..\\", "", ""},
        {"", "", "", ""},
        {"C:", "\\" + longName + "\\", longName, "." + longName},
    };
    for (const auto& [drive, directory, name, extension] : cases) {
        CString path = drive + directory + name + extension;
        CHECK(getFileDrive(path) == drive);
        CHECK(getFileDir(path) == directory);
        CHECK(getFileDriveDir(path) == drive + directory);
        CHECK(getFileBaseName(path) == name);
        CHECK(getFileExt(path) == extension);
        CHECK(getFileNameWithExt(path) == name + extension);
        CHECK(changeFileExt(path, ".png") == drive + directory + name + ".png");
        // This changes the path in place, so it comes after the checks that read it.
        appendFileNameSuffix(path, "2");
        CHECK(path == drive + directory + name + "-2" + extension);
    }
}

TEST_CASE("The trail byte of a double-byte character separates no folders") {
    const CString folder = "C:\\" + kEndsInBackslashByte;
    CHECK(getFileDriveDir(folder + "a.dwg") == (isDoubleByteRun() ? CString("C:\\") : folder));
    CHECK(withTrailingBackslash(folder) == (isDoubleByteRun() ? folder + '\\' : folder));
}

TEST_CASE("Files are ordered by kind, extension, name and folder, without regard to case") {
    const CStringArray ordered = {"C:\\z\\a.dwg", "C:\\a\\B.DWG", "C:\\b\\b.dwg", "a.dxf", "a.dwt",
                                  "z.bmp",        "a.TGA",        "a.shx",        "a.ttf", "a.ttc",
                                  "a.pc3",        "a.stb",        "a.fmp",        "z",     "a.aaa"};
    // Neighbours are compared both ways. "z.bmp" before "a.TGA" shows that the name counts only
    // after kind and extension, and "C:\z\a.dwg" before "C:\a\B.DWG" that the folder counts last.
    for (size_t i = 1; i < ordered.size(); ++i) {
        CAPTURE(ordered[i]);
        CHECK(compareFilePaths(ordered[i - 1], ordered[i]) < 0);
        CHECK(compareFilePaths(ordered[i], ordered[i - 1]) > 0);
    }
    CHECK(compareFilePaths("C:\\A\\b.DWG", "c:\\a\\B.dwg") == 0);
    CHECK(getFileKindByExt(".JPEG") == 3);
    CHECK(getFileKindByExt("dwg") == 10);
}
