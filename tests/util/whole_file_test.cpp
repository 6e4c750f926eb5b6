/*
 * Checks reading and replacing whole files, and the readers and writers of other modules, with
 * paths shorter and longer than MAX_PATH. One test records the path that each reader passes to the
 * system; others write real files in temporary folders, read them back and list the folder to find
 * leftovers. The tables of readers, writers, paths and places are crossed, so a new row is tried
 * in every combination. A test that changes the current directory must restore it before its
 * temporary folder goes, as Windows does not remove a directory that is some process's current
 * one.
 */
#include "util/whole_file.h"

#include "imaging/test_images.h"
#include "printing/pen_set_transfer.h"
#include "resources/prompts_ids.h"
#include "settings/shx_files.h"
#include "support/dialog_driver.h"
#include "support/file_calls.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/directory_search.h"
#include "util/files.h"
#include "util/paths.h"
#include "watermark/fixtures.h"
#include "watermark/memory_stream.h"

#include <tqui/language.h>
#include <tqui/report.h>

#include <fx/file.h>

#include <functional>

namespace {

CStringArray namesIn(const TempFolder& folder) {
    CStringArray names;
    for (const auto& entry : CDirectorySearch(folder.path("*")))
        if (!isDotsEntry(entry))
            names.emplace_back(entry.cFileName);
    return names;
}

/// A folder of a given length below a temporary one, which it deletes with the one file that may be in it.
/// The system's 8-bit file functions stop at MAX_PATH, so it is made and deleted through the wide ones.
class LongFolder : fx::NonCopyable {
public:
    // The length must exceed that of the temporary folder by at least two, enough for a backslash
    // and one letter. Otherwise no proper folder is made, and m_folders must not be empty when the
    // file's path is formed.
    LongFolder(size_t length, const CStringW& fileName) {
        for (CStringW path = fx::toWide(m_root.path().View()); path.size() < length;) {
            const size_t left = length - path.size();
            // Each step adds a backslash and a name of at most 200 characters, and must not leave
            // exactly one character over, which would hold a backslash and no name. With 202 left
            // it takes a name of 199, so that 2 remain for a backslash and one letter; with 201 or
            // fewer left, the name takes all but the backslash.
            path += L'\\' + CStringW(left > 201 ? std::min<size_t>(200, left - 3) : left - 1, L'f');
            REQUIRE(CreateDirectoryW(extended(path).c_str(), nullptr));
            m_folders.push_back(path);
        }
        m_file = m_folders.back() + L'\\' + fileName;
    }

    ~LongFolder() {
        // RemoveDirectoryW takes only empty folders, so the file goes first and then the folders
        // from the deepest up. m_root is destroyed after this body, when the long paths below it
        // are gone.
        DeleteFileW(extended(m_file).c_str());
        for (auto folder = m_folders.rbegin(); folder != m_folders.rend(); ++folder)
            RemoveDirectoryW(extended(*folder).c_str());
    }

    // The prefix makes the system take the path literally, so it must be a full path with
    // backslashes.
    static CStringW extended(const CStringW& path) { return L"\\\\?\\" + path; }
    const CStringW& file() const { return m_file; }

    CStringArray names() const {
        CStringArray names;
        for (const auto& entry : CDirectorySearchW((extended(m_folders.back()) + L"\\*").c_str()))
            if (!isDotsEntry(entry))
                names.emplace_back(fx::toAnsi(entry.cFileName));
        return names;
    }

private:
    TempFolder m_root;
    std::vector<CStringW> m_folders;
    CStringW m_file;
};

bool saveReport(const CString& path) {
    ConversionReport* const report = openReport("PDF");
    const bool saved = saveReportToFile(report, fx::toWide(path.View()).c_str(), "Maker");
    closeReport(report);
    return saved;
}

bool exportDefaultPenSet(const CString& path) {
    // The export is judged by whether its file can be read back.
    exportPenSets(path, {"Default"});
    return readWholeFile(path).has_value();
}

/// A shape font whose first definition, shape 0 of 3, is sound font information.
std::string shxTextFont() {
    // The lengths are spelled out because the zero bytes would otherwise end the strings early.
    return std::string(28, 's') + std::string("\3\0", 2) + std::string(12, '\0') +
           std::string("Name\0\x15\7\2", 8);
}

/// Each reader of a file, with what it adds to the path it is given before it hands it on.
const struct {
    const char* kind;
    std::function<void(const CString&)> read;
    const char* added;
} kReaders[] = {
    {"language file", [](const CString& path) { InitLanguageDLL(path); }, ""},
    {"watermarks",
     [](const CString& path) {
         WaterMarkList list;
         readWaterMarksFromFile(list, path);
     },
     ""},
    {"pen-set import", [](const CString& path) { importPenSets(path, {"Default"}); }, ""},
    {"SHX folder",
     [](const CString& path) {
         CStringArray names;
         listShxFiles(path, names, kShxPaths);
     },
     "\\*.SHX"},
    {"SHX font", [](const CString& path) { isShxTextFont(path); }, ""},
    {"file test", [](const CString& path) { isExistingFile(path); }, ""},
};

} // namespace

TEST_CASE("every reader hands a path of MAX_PATH characters or more to the system in its extended form") {
    const TempFolder current;
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    REQUIRE(SetCurrentDirectoryA(current.path()));
    char here[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, here);
    // Names of 200 characters, which no file system refuses.
    const CString name(std::string(200, 'n'));
    // This has 407 characters, well beyond the 260 of MAX_PATH. The short path in the table has
    // 209, or 216 with the "\*.SHX" that one reader adds, so it must stay in plain form for each
    // of them.
    const CString tail = name + "\\" + name + "\\x.lan";

    const struct {
        const char* kind;
        CString path;
        CString handedOn;
    } paths[] = {
        {"a drive's", "C:\\" + tail, "\\\\?\\C:\\" + tail},
        {"one with forward slashes", "C:/" + name + "/" + name + "/x.lan", "\\\\?\\C:\\" + tail},
        {"a share's", "\\\\host\\share\\" + tail, "\\\\?\\UNC\\host\\share\\" + tail},
        {"a relative one", tail, "\\\\?\\" + CString(here) + "\\" + tail},
        {"an extended one", "\\\\?\\C:\\" + tail, "\\\\?\\C:\\" + tail},
        {"a short one", "C:\\" + name + "\\x.lan", "C:\\" + name + "\\x.lan"},
    };
    for (const auto& [pathKind, path, handedOn] : paths) {
        for (const auto& [kind, read, added] : kReaders) {
            INFO(CString(kind), " with ", CString(pathKind), " path");
            CStringArray handed;
            {
                // The recorder lives only as long as the read, so the check that follows adds
                // nothing to it. As the result is compared with a list of one path, a reader that
                // makes a second recorded call fails too.
                const FileCallRecorder calls;
                read(path);
                for (const CStringW& each : calls.paths())
                    handed.push_back(fx::toAnsi(each));
            }
            CHECK(handed == CStringArray{handedOn + added});
        }
    }
    SetCurrentDirectoryA(previous);
}

TEST_CASE("every reader reads back a file saved under a path of any length in either form") {
    for (const bool extended : {false, true}) {
        INFO(CString(extended ? "extended" : "plain"), " path");
        // The same file is rewritten for each reader in turn. It is named .shx because the folder
        // listing searches for that extension.
        const LongFolder folder(330, L"a.shx");
        const CString path = fx::toAnsi(extended ? LongFolder::extended(folder.file()) : folder.file());
        const CString folderPath = getFileDriveDir(path);

        REQUIRE(replaceFile(path, bytesOf("English\nOkCaption=Fine\n")));
        REQUIRE(InitLanguageDLL(path));
        CHECK(CString(ReadLanguageTextDLL("OkCaption", "")) == "Fine");

        REQUIRE(writeWaterMarksToFile(listOf({{.Name = "A"}}), path));
        WaterMarkList marks;
        CHECK(readWaterMarksFromFile(marks, path));
        CHECK(namesOf(marks) == CStringArray{"A"});

        exportPenSets(path, {"Default"});
        // The import asks a question here, so it runs as a dialog in which Yes is pressed.
        CHECK(runDialog([&] { return importPenSets(path, {"Default"}); }, pressButton(IDC_INQUIRE_YES)));

        REQUIRE(replaceFile(path, bytesOf(shxTextFont())));
        CHECK(isExistingFile(path));
        CHECK(isShxTextFont(path));
        CStringArray names;
        listShxFiles(folderPath, names, kShxPaths);
        CHECK(names == CStringArray{path});
        names.clear();
        listShxFiles(folderPath, names, kShxTextFontTitles);
        CHECK(names == CStringArray{"a"});
    }
}

TEST_CASE("every writer saves beside a long folder, and under a path of any length in either form") {
    const struct {
        const char* kind;
        std::function<bool(const CString&)> save;
        std::string_view start;
    } writers[] = {
        {"report", saveReport, "\xFF\xFE<"},
        {"bitmap", [](const CString& path) { return dibSaveFile(dibOf("RGB"), path); }, "BM"},
        {"watermarks", [](const CString& path) { return writeWaterMarksToFile(listOf({{}}), path); },
         "\x14\0\0\0KORVANE_WATERMARK_1"},
        {"pen sets", exportDefaultPenSet, "Quillmark Pen Sets"},
    };
    const struct {
        const char* place;
        size_t folderLength;
        bool extended;
    } places[] = {
        {"a folder of 250 characters, with room for the file's name alone", 250, false},
        {"an extended path of 330 characters", 330, true},
        {"a plain path of 330 characters", 330, false},
    };
    for (const auto& [place, folderLength, extended] : places) {
        for (const auto& [kind, save, start] : writers) {
            INFO(kind, " in ", place);
            const LongFolder folder(folderLength, L"r.x");
            const CString path = fx::toAnsi(extended ? LongFolder::extended(folder.file()) : folder.file());
            REQUIRE(save(path));
            CHECK(textOf(readWholeFile(path).value_or(std::vector<BYTE>())).starts_with(start));
            CHECK(folder.names() == CStringArray{"r.x"});
        }
    }
}

TEST_CASE("replaceFile creates and replaces a file, and leaves nothing beside it") {
    const TempFolder folder;
    // The contents get shorter each time, so bytes left over from the previous file would show.
    // The empty file must read as an empty vector, not as a failure.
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
    // A CHECK lets the test go on after a failure, so that the current directory is still
    // restored.
    CHECK(replaceFile("a.ini", bytesOf("new")));
    SetCurrentDirectoryA(previous);
    CHECK(namesIn(folder) == CStringArray{"a.ini"});
}

TEST_CASE("A UTF-16 path may hold what the code page cannot") {
    const TempFolder folder;
    const CStringW base = fx::toWide(folder.path("").View());
    const CStringW name = L"\x0E01\x05D0.xml";
    REQUIRE(replaceFile((base + name).c_str(), bytesOf(L"\x0102")));
    // The single character 0x0102 is stored with its low byte first, hence 2 and then 1.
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
    // The case runs anew for each subcase, with a fresh folder and old file. The reader is
    // declared out here so that the file it opens stays in use during the checks at the end.
    CFile reader;
    SUBCASE("read-only") {
        REQUIRE(SetFileAttributesA(target, FILE_ATTRIBUTE_READONLY));
    }
    SUBCASE("in use") {
        // Other readers remain allowed, so the old contents can still be compared while the file
        // is held open.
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
    // The writer itself shares the file with everyone, so the refusal has to come from the way
    // readWholeFile opens it. The empty name in the list stands for the folder.
    REQUIRE(writer.Open(folder.write("busy", "half"), CFile::modeWrite | CFile::shareDenyNone));
    for (const char* name : {"missing", "", "busy"})
        CHECK_FALSE(readWholeFile(folder.path(name)));
}

TEST_CASE("a file that holds less than its length says is not taken as read") {
    // Under Wine the drive Z: is the root of the Unix file system, whose kernel files each claim a page
    // and hold a line.
    const char* shortFile = "Z:\\sys\\kernel\\uevent_seqnum";
    CFile file;
    REQUIRE(file.Open(shortFile, CFile::modeRead | CFile::shareDenyNone));
    char bytes[64];
    REQUIRE(file.Read(bytes, sizeof bytes) < file.GetLength());
    file.Close();

    CHECK_FALSE(readWholeFile(shortFile));
    CMemoryStream stream;
    CHECK_FALSE(stream.loadFile(shortFile));
    // A failed load must not leave the part that was read in the stream.
    CHECK(stream.isEmpty());
}
