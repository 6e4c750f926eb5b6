/*
 * Checks how conversion logs are named, saved, found again and shown in the history dialog, along
 * with the file finder. The tests work on real files, in a temporary folder or in a subfolder of
 * the application-data folder that ScratchLogs removes at the end. Logs are saved through a
 * subfolder name that is resolved below the application-data folder, and listed again from the
 * resulting folder, so most tests save first and then compare the listing and the bytes. Failures
 * are provoked with memory that cannot be read and with paths beyond the system's usual limits.
 */
#include "conversion/file_finder.h"
#include "conversion/log_files.h"
#include "support/dialog_driver.h"
#include "support/file_calls.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/files.h"
#include "util/whole_file.h"

#include <fx/registry.h>
#include <tqui/conversion_log.h>
#include <tqui/library.h>

namespace {

constexpr int kLogs = 1009, kAutoSave = 1080, kText = 1082, kFileName = 1083, kPosition = 1085;

/// A subfolder of the application-data folder that does not exist yet, and is deleted afterwards.
struct ScratchLogs {
    // The process ID keeps test runs at the same time apart. The three members build on one
    // another and are initialised in the order of declaration, so that order must stay.
    const CString top = CString::Format("TqUITests-%lu", GetCurrentProcessId());
    const CString subfolder = top + "\\Log";
    const CString folder = getAppDataPath() + ("\\" + subfolder);

    // Deletes from the top folder down, which also covers the other subfolders that tests create
    // beside "Log".
    ~ScratchLogs() { deleteFolder(getAppDataPath() + ("\\" + top)); }

    CString path(const char* name) const { return folder + '\\' + name; }

    /// A subfolder whose second folder has a path of `firstLength` characters, then a third of 200.
    CString deepSubfolder(int firstLength) const {
        // The length before the second folder's name, separators included. With an
        // application-data path of 40 characters and a top folder of 15 it is 57, so a firstLength
        // of 250 leaves 193 for the name. firstLength must be larger than this prefix.
        const int prefix = CString(getAppDataPath()).GetLength() + 1 + top.GetLength() + 1;
        return top + '\\' + CString(std::string(firstLength - prefix, 'm')) + '/' +
               CString(std::string(200, 'n'));
    }
};

/// Memory that the system refuses to write into a file from.
class UnreadableMemory : fx::NonCopyable {
public:
    static constexpr int kSize = 4096;

    UnreadableMemory() { REQUIRE(m_bytes); }
    // MEM_RELEASE requires a size of 0 and frees the whole reservation.
    ~UnreadableMemory() { VirtualFree(m_bytes, 0, MEM_RELEASE); }
    const void* bytes() const { return m_bytes; }

private:
    // Reserved but never committed, so there is nothing behind the address. A write to a file
    // fails with an error when the system reads from it, but code that touched the bytes itself
    // would crash.
    void* m_bytes = VirtualAlloc(nullptr, kSize, MEM_RESERVE, PAGE_NOACCESS);
};

/// The paths that a finder and its children kept, without their first `rootLength` characters.
CStringArray found(const CFileFinder& finder, int rootLength) {
    CStringArray paths;
    // The finder's own files come before those of its children, which keeps the order of the
    // search visible. rootLength has to include the separator after the root.
    for (const CStringW& path : finder.files())
        paths.push_back(fx::toAnsi(path).Mid(rootLength));
    for (const CFileFinder& child : finder.children())
        std::ranges::move(found(child, rootLength), std::back_inserter(paths));
    return paths;
}

} // namespace

TEST_CASE("the file finder goes pattern by pattern, and then into the subfolders") {
    const TempFolder root;
    // The folder's name matches "*.txt", so the folder is listed like a file and searched as well.
    REQUIRE(createDirectoryChain(root.path("folder.txt\\deep")));
    for (const char* name : {"a.log", "b.dwg", "folder.txt\\c.log", "folder.txt\\deep\\d.log"})
        root.write(name, "");
    CLinkedList<CStringW> patterns;
    // The order of the patterns is the order of the results within a folder: "folder.txt" comes
    // before "a.log". A pattern without a match does not end the search.
    for (const wchar_t* pattern : {L"*.txt", L"*.none", L"*.log"})
        patterns.addTail(pattern);

    CFileFinder finder;
    const auto find = [&](const CString& folder, bool recursive, CFileFinder::Filter filter, void* user) {
        // The same finder serves each search, so a new one must drop the files and children of the
        // one before.
        finder.setDirectory(fx::toWide((folder + '\\').View()).c_str());
        finder.find(patterns, recursive, filter, user);
        return found(finder, folder.GetLength() + 1);
    };
    CHECK(find(root.path(), true, nullptr, nullptr) ==
          CStringArray{"folder.txt", "a.log", "folder.txt\\c.log", "folder.txt\\deep\\d.log"});
    CHECK(find(root.path(), false, nullptr, nullptr) == CStringArray{"folder.txt", "a.log"});

    wchar_t wanted[] = L"d.log";
    const auto contains = [](const wchar_t* path, void* text) {
        return wcsstr(path, static_cast<wchar_t*>(text)) != nullptr;
    };
    // The filter decides what is kept, not where the search goes: d.log is found although both
    // folders above it were turned down.
    CHECK(find(root.path(), true, contains, wanted) == CStringArray{"folder.txt\\deep\\d.log"});
    CHECK(find(root.path() + '\\' + CString(std::string(1000, 'x')), true, nullptr, nullptr).empty());
}

TEST_CASE("a log's name is six numbers") {
    // The numbers are taken over as written, so "03" keeps its zero and 7 gets none. One
    // underscore at the end is allowed, but two are not, nor is an empty, missing or seventh
    // number.
    CHECK(logTitleToDisplay("2009_03_7_9_5_30") == "2009-03-7 9:5:30");
    CHECK(logTitleToDisplay("2009_3_7_9_5_30_") == "2009-3-7 9:5:30");
    for (const char* name : {"", "notes", "_1_2_3_4_5_6", "1__2_3_4_5_6", "1_2_3_4_5_6_7", "1_2_3_4_5",
                             "1_2_3_4_5_", "1_2_3_4_5_6__", "1_2_3_4_5_6a"})
        CHECK_MESSAGE(!logTitleToDisplay(name), CString(name));
}

TEST_CASE("a second log of the same second takes the next free one") {
    const TempFolder folder;
    // The third field is the day of the week, left at 0. Each name already taken moves the time on
    // by one second, which here carries through to the next year: 2010_1_1_0_0_0, and then
    // 2010_1_1_0_0_1.
    const SYSTEMTIME newYearsEve{2009, 12, 0, 31, 23, 59, 59, 0};
    for (const char* text : {"first", "second", "third"})
        REQUIRE(writeLog(folder.path(), newYearsEve, bytesOf(text)));
    CHECK(fileContents(folder.path("2009_12_31_23_59_59.log")) == "first");
    CHECK(fileContents(folder.path("2010_1_1_0_0_0.log")) == "second");
    CHECK(fileContents(folder.path("2010_1_1_0_0_1.log")) == "third");
    // The folder is not created at this level; saveLogFile() is what does that.
    CHECK(!writeLog(folder.path("missing"), newYearsEve, bytesOf("lost")));
}

TEST_CASE("a log is saved byte for byte unless automatic saving is off") {
    const ScratchLogs logs;
    // Four bytes: a, line feed, zero and b. The zero must not end the log, and the "!" beyond the
    // given size must not be written.
    REQUIRE(saveLogFile(logs.subfolder, "a\n\0b!", 4));
    const LogList listed = listLogs(logs.folder);
    REQUIRE(listed.size() == 1);
    const CString fileName = listed.begin()->second;
    CHECK(fileContents(logs.path(fileName)) == std::string("a\n\0b", 4));

    // The subfolder's last part is an existing file, so no folder can be made there. This save,
    // the negative size and the one with saving switched off must all leave the listing as it was.
    CHECK(!saveLogFile(logs.subfolder + '\\' + fileName, "a file in the way", 1));
    CHECK(!saveLogFile(logs.subfolder, "negative", -1));
    CRegKey::create("Software\\korvane\\Quillmark\\Log").writeDword("AutoSaveLog", 0);
    CHECK(!saveLogFile(logs.subfolder, "off", 3));
    CHECK(listLogs(logs.folder) == listed);
}

TEST_CASE("a log whose bytes cannot be written is reported, and leaves no file") {
    // The file is created, and then the system refuses to write from this memory.
    const UnreadableMemory unreadable;
    const ScratchLogs logs;
    CHECK(!saveLogFile(logs.subfolder, unreadable.bytes(), UnreadableMemory::kSize));
    // The folder made for the log stays; only the file that could not be filled is removed.
    CHECK(isExistingDirectory(logs.folder));
    CHECK(listLogs(logs.folder).empty());
}

TEST_CASE("a log is saved below missing folders, whichever way they are separated and however long") {
    const ScratchLogs logs;
    // With 250 characters the second folder is past the limit for creating a folder but still
    // below MAX_PATH, and the third goes beyond both.
    for (const CString& subfolder : {logs.top + "/forward/slashes", logs.deepSubfolder(250)}) {
        CAPTURE(subfolder);
        REQUIRE(saveLogFile(subfolder, "Done", 4));
        const CString folder = *logFolderOf(subfolder);
        CHECK(isExistingDirectory(folder));
        const LogList listed = listLogs(folder);
        REQUIRE(listed.size() == 1);
        CHECK(fileContents(folder + '\\' + listed.begin()->second) == "Done");
    }
}

TEST_CASE("a log hands every path that is too long for the plain form to the system in the extended one") {
    // The system keeps room for a short name in a folder that it creates, so from 248 characters on.
    constexpr size_t kPlainFolderLimit = MAX_PATH - 12;
    const UnreadableMemory unreadable;
    const ScratchLogs logs;
    std::vector<FileCallRecorder::Call> calls;
    {
        // The recorder lives in a block of its own, so that the calls of the listing and of the
        // clean-up are not counted. Its calls are copied out before it goes.
        const FileCallRecorder recorder;
        // The second folder has exactly the length at which the plain form stops working. The
        // memory makes the write fail, so that the path handed to the deletion is recorded too.
        CHECK(
            !saveLogFile(logs.deepSubfolder(kPlainFolderLimit), unreadable.bytes(), UnreadableMemory::kSize));
        calls = recorder.calls();
    }
    const auto isExtended = [](const CStringW& path) { return path.starts_with(L"\\\\?\\"); };
    for (const auto& [function, path] : calls) {
        CAPTURE(function);
        CAPTURE(fx::toAnsi(path));
        const size_t limit = function.View().starts_with("CreateDirectory") ? kPlainFolderLimit : MAX_PATH;
        CHECK((path.size() < limit || isExtended(path)));
    }
    const auto handedTo = [&](const char* function) {
        return std::ranges::count_if(calls, [&](const auto& call) { return call.function == function; });
    };
    // One call for each missing folder: the top one, the long one and the third. The single
    // deletion is that of the file left by the failed write.
    CHECK(handedTo("CreateDirectoryW") == 3);
    CHECK(handedTo("DeleteFileW") == 1);
    CHECK(listLogs(*logFolderOf(logs.deepSubfolder(kPlainFolderLimit))).empty());
}

TEST_CASE("the logs stay inside the application-data folder, and the shell gets nothing but a folder") {
    // What counts is where the path ends up, with either separator. The last entry has a space
    // after its dots, which Windows drops from a name, so it still leads upwards.
    for (const char* subfolder : {"..", "..\\Log", "a/../../Log", ".\\\\..", "a\\.. \\.. "})
        CHECK_MESSAGE(!logFolderOf(subfolder), CString(subfolder));
    // Going up is fine as long as the path stays inside, and dots that are only part of a name
    // mean nothing.
    for (const char* subfolder : {"a\\..\\Log", "..Log", "Log..old"})
        CHECK_MESSAGE(logFolderOf(subfolder), CString(subfolder));
    CHECK(!saveLogFile("..\\Log", "x", 1));

    const TempFolder folder;
    // Handed to the shell, a batch file would be run and not shown, so anything but a folder has
    // to be refused.
    CHECK(!openLogFolder(folder.write("program.bat", "exit"), nullptr));
}

TEST_CASE("the history lists the logs in the order of their texts and shows the selected one") {
    const ScratchLogs logs;
    REQUIRE(createDirectoryChain(logs.folder));
    std::string longLog;
    while (longLog.size() < 100'000)
        longLog += "One more drawing was converted.\r\n";
    // Twelve bytes with a zero after "March". The text box shows what comes before the zero.
    writeFile(logs.path("2009_3_7_9_5_30.log"), std::string("March\0hidden", 12));
    writeFile(logs.path("2009_10_1_8_0_0.log"), longLog);
    // The first name gives the same text as the March log and must not add a second row or replace
    // that row's file. The second is no date, and the third has another extension.
    for (const char* name : {"2009_3_7_9_5_30_.log", "notes.log", "2009_1_1_1_1_1.txt"})
        writeFile(logs.path(name), "other");

    runDialog([&] { showLog(logs.subfolder); },
              [&](Dialog& d) {
                  CHECK(d.text(kFileName) == "None");
                  // The order is that of the texts and not of the dates: "1" sorts before "3", so
                  // October stands above March.
                  CHECK(d.items(kLogs) == CStringArray{"2009-10-1 8:0:0", "2009-3-7 9:5:30"});
                  CHECK(d.text(kPosition) == "Position:\n         " + logs.folder);
                  d.select(kLogs, 0);
                  CHECK(d.text(kText).GetLength() == std::ssize(longLog));
                  d.select(kLogs, 1);
                  CHECK(d.text(kFileName) == "2009_3_7_9_5_30.log");
                  CHECK(d.text(kText) == "March");
                  // The file goes while its row is still listed. Selecting that row must clear the
                  // name and the text, and not leave the March log on show.
                  REQUIRE(DeleteFileA(logs.path("2009_10_1_8_0_0.log")));
                  d.select(kLogs, 0);
                  CHECK(d.text(kFileName) == "None");
                  CHECK(d.text(kText) == "");
                  d.click(IDCANCEL);
              });
}

TEST_CASE("the history opens the very file that a row was listed for") {
    const ScratchLogs logs;
    REQUIRE(createDirectoryChain(logs.folder));
    // The row's text has lost the underscore at the end, so a file name rebuilt from it would
    // point to a file that does not exist. The row has to remember the name it was made from.
    writeFile(logs.path("2009_3_7_9_5_30_.log"), "March");

    runDialog([&] { showLog(logs.subfolder); },
              [&](Dialog& d) {
                  REQUIRE(d.items(kLogs) == CStringArray{"2009-3-7 9:5:30"});
                  d.select(kLogs, 0);
                  CHECK(d.text(kFileName) == "2009_3_7_9_5_30_.log");
                  CHECK(d.text(kText) == "March");
                  d.click(IDCANCEL);
              });
}

TEST_CASE("the history stores its check box on OK only") {
    const auto toggleAnd = [](int button) {
        // This subfolder leads out of the application-data folder and is refused, yet the dialog
        // still opens and its check box works.
        runDialog([] { showLog("..\\Refused"); },
                  [button](Dialog& d) {
                      d.click(kAutoSave);
                      d.click(button);
                  });
        return isAutoSaveLogOn();
    };
    // Saving is on at first. Cancel leaves it on despite the click, the first OK switches it off
    // and the second one on again.
    CHECK(toggleAnd(IDCANCEL));
    CHECK(!toggleAnd(IDOK));
    CHECK(toggleAnd(IDOK));
}
