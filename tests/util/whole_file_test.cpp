#include "util/whole_file.h"

#include "support/temp_folder.h"
#include "support/test.h"
#include "util/directory_search.h"

#include <fx/file.h>

namespace {

CStringArray namesIn(const TempFolder& folder) {
    CStringArray names;
    for (const auto& entry : CDirectorySearch(folder.path("*")))
        if (!isDotsEntry(entry))
            names.emplace_back(entry.cFileName);
    return names;
}

} // namespace

TEST_CASE("replaceFile creates and replaces a file, and leaves nothing beside it") {
    const TempFolder folder;
    for (const char* contents : {"the first, longer text", "second", ""}) {
        REQUIRE(replaceFile(folder.path("a.ini"), bytesOf(contents)));
        CHECK(fileContents(folder.path("a.ini")) == contents);
        CHECK(textOf(readWholeFile(folder.path("a.ini")).value()) == contents);
        CHECK(namesIn(folder) == CStringArray{"a.ini"});
    }
}

TEST_CASE("replaceFile takes a bare name for one in the current folder") {
    const TempFolder folder;
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    REQUIRE(SetCurrentDirectoryA(folder.path()));
    CHECK(replaceFile("a.ini", bytesOf("new")));
    SetCurrentDirectoryA(previous);
    CHECK(namesIn(folder) == CStringArray{"a.ini"});
}

TEST_CASE("A UTF-16 path may hold what the code page cannot") {
    const TempFolder folder;
    const CStringW base = fx::toWide(folder.path("").View());
    const CStringW name = L"\x0E01\x05D0.xml";
    REQUIRE(replaceFile((base + name).c_str(), bytesOf(L"\x0102")));
    CHECK(readWholeFile((base + name).c_str()) == std::vector<BYTE>{2, 1});

    std::vector<CStringW> found;
    for (const auto& entry : CDirectorySearchW((base + L"*.xml").c_str()))
        found.emplace_back(entry.cFileName);
    CHECK(found == std::vector{name});
    DeleteFileW((base + name).c_str());
}

TEST_CASE("A failed replaceFile keeps the old file and leaves nothing beside it") {
    const TempFolder folder;
    CString target = folder.write("a.ini", "old");
    CFile reader;
    SUBCASE("read-only") {
        REQUIRE(SetFileAttributesA(target, FILE_ATTRIBUTE_READONLY));
    }
    SUBCASE("in use") {
        REQUIRE(reader.Open(target, CFile::modeRead | CFile::shareDenyWrite));
    }
    SUBCASE("missing folder") {
        target = folder.path("missing\\a.ini");
    }
    SUBCASE("no name") {
        target = folder.path("");
    }
    SUBCASE("illegal name") {
        target = folder.path("a?.ini");
    }

    CHECK_FALSE(replaceFile(target, bytesOf("new")));
    CHECK(fileContents(folder.path("a.ini")) == "old");
    CHECK(namesIn(folder) == CStringArray{"a.ini"});
}

TEST_CASE("readWholeFile gives nothing for a missing file, a folder and a file that is being written") {
    const TempFolder folder;
    CFile writer;
    REQUIRE(writer.Open(folder.write("busy", "half"), CFile::modeWrite | CFile::shareDenyNone));
    for (const char* name : {"missing", "", "busy"})
        CHECK_FALSE(readWholeFile(folder.path(name)));
}
