#include "util/files.h"

#include "support/temp_folder.h"
#include "support/test.h"
#include "util/paths.h"
#include "util/registry_values.h"

TEST_CASE("Files and folders are told apart") {
    const TempFolder folder;
    folder.write("a.txt", "");
    const struct {
        CString path;
        bool file, directory;
    } cases[] = {
        {folder.path("a.txt"), true, false},
        {folder.path("*.TXT"), true, false},
        {folder.path(), false, true},
        {folder.path(""), false, true},
        {"C:\\", false, true},
        {"\\", false, true},
        {folder.path("missing"), false, false},
        {"", false, false},
        {"C:\\" + std::string(5000, 'x'), false, false},
    };
    for (const auto& each : cases) {
        CAPTURE(each.path);
        CHECK(isExistingFile(each.path) == each.file);
        CHECK(isExistingDirectory(each.path) == each.directory);
    }
}

TEST_CASE("createDirectoryChain creates what is missing, below any kind of root") {
    const TempFolder folder;
    const CString deepest = folder.path("x\\y\\z");
    CString path = deepest;
    SUBCASE("drive") {}
    SUBCASE("trailing backslash") {
        path += '\\';
    }
    SUBCASE("two leading backslashes") {
        path = "\\\\?\\" + deepest;
    }
    SUBCASE("forward slashes") {
        path = folder.path("x/y/z");
    }

    CHECK(createDirectoryChain(path));
    CHECK(isExistingDirectory(deepest));
    CHECK(createDirectoryChain(path));
}

TEST_CASE("createDirectoryChain takes a leading backslash for the root of the current drive") {
    const TempFolder folder;
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    REQUIRE(SetCurrentDirectoryA(folder.path()));
    CHECK(createDirectoryChain(getFileDir(folder.path("x\\y\\"))));
    SetCurrentDirectoryA(previous);
    CHECK(isExistingDirectory(folder.path("x\\y")));
}

TEST_CASE("createDirectoryChain is false when a folder cannot be created") {
    const TempFolder folder;
    CHECK_FALSE(createDirectoryChain(folder.write("file", "")));
    CHECK_FALSE(createDirectoryChain(folder.path("file\\x")));
    CHECK_FALSE(createDirectoryChain("\\\\no-such-server\\share\\x"));
    CHECK_FALSE(createDirectoryChain(folder.path("kept\\") + std::string(5000, 'x')));
    CHECK(isExistingDirectory(folder.path("kept")));
    CHECK(createDirectoryChain(""));
}

TEST_CASE("A file's size and write time, which are zero for a missing file") {
    const TempFolder folder;
    const CString path = folder.write("a", "12345");
    const SYSTEMTIME billennium{2001, 9, 0, 9, 1, 46, 40, 0};
    FILETIME written, expected, time;
    SystemTimeToFileTime(&billennium, &written);
    const HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    CHECK(SetFileTime(file, nullptr, nullptr, &written));
    CloseHandle(file);

    CHECK(getFileSize(path) == 5);
    CHECK(getFileWriteCTime(path).GetTime() == 1'000'000'000);
    getFileWriteTime(path, &time);
    FileTimeToLocalFileTime(&written, &expected);
    CHECK(CompareFileTime(&time, &expected) == 0);

    const CString missing = folder.path("missing");
    CHECK(getFileSize(missing) == 0);
    CHECK(getFileWriteCTime(missing).GetTime() == 0);
    getFileWriteTime(missing, &time);
    CHECK((time.dwLowDateTime | time.dwHighDateTime) == 0);
}

TEST_CASE("makeTempFileName creates a new file each time") {
    char paths[2][MAX_PATH];
    for (char* path : paths) {
        REQUIRE(makeTempFileName(path) != 0);
        CHECK(getFileBaseName(path).Left(3) == "dwg");
    }
    for (const char* path : paths)
        CHECK(DeleteFileA(path));
}

TEST_CASE("readRegistryDouble leaves the value alone unless a double is stored") {
    const CRegKey key = CRegKey::create("Software\\Test");
    key.writeDouble("double", 2.5);
    key.writeFloat("float", 1);
    double value = 0;
    CHECK(readRegistryDouble(key, "double", &value));
    CHECK_FALSE(readRegistryDouble(key, "float", &value));
    CHECK(value == 2.5);
}
