#include "conversion/log_files.h"

#include "conversion/file_finder.h"
#include "settings/registry_root.h"
#include "util/ascii.h"
#include "util/files.h"
#include "util/paths.h"

#include <fx/file.h>
#include <fx/registry.h>
#include <tqio/tqio.h>
#include <tqui/conversion_log.h>
#include <tqui/library.h>

#include <shellapi.h>

#include <algorithm>
#include <bit>

namespace {

constexpr char kKeyName[] = "Log";
constexpr char kAutoSaveLog[] = "AutoSaveLog";

bool climbsOut(const CString& subfolder) {
    int depth = 0;
    for (const CString& step : subfolder.Split("\\/")) {
        // The system may drop dots and blanks at the end of a name, so ".. " counts as "..", and " " as ".".
        if (step.View().find_first_not_of(". ") != std::string_view::npos)
            ++depth;
        else if (step.Find("..") >= 0 && --depth < 0)
            return true;
    }
    return false;
}

CString logPath(const CString& folder, const SYSTEMTIME& time) {
    return CString::Format("%s\\%d_%d_%d_%d_%d_%d.log", folder.GetString(), time.wYear, time.wMonth,
                           time.wDay, time.wHour, time.wMinute, time.wSecond);
}

bool advanceOneSecond(SYSTEMTIME& time) {
    constexpr uint64_t kTicksPerSecond = 10'000'000;
    FILETIME ticks;
    if (!SystemTimeToFileTime(&time, &ticks))
        return false;
    ticks = std::bit_cast<FILETIME>(std::bit_cast<uint64_t>(ticks) + kTicksPerSecond);
    return FileTimeToSystemTime(&ticks, &time);
}

/// Collects the logs in the list that `user` points to, and leaves the finder nothing to keep.
bool logFileFilter(const wchar_t* path, void* user) {
    const CString fileName = getFileNameWithExt(tq_U2A(path));
    if (auto displayName = logTitleToDisplay(getFileBaseName(fileName))) {
        // Of two files with one display name, the one without a trailing underscore, which sorts first.
        auto [log, added] = static_cast<LogList*>(user)->try_emplace(std::move(*displayName), fileName);
        if (!added && fileName < log->second)
            log->second = fileName;
    }
    return false;
}

} // namespace

std::optional<CString> logFolderOf(const CString& subfolder) {
    if (climbsOut(subfolder))
        return std::nullopt;
    return CString(getAppDataPath()) + '\\' + subfolder;
}

bool writeLog(const CString& folder, SYSTEMTIME time, std::span<const BYTE> contents) {
    CFile file;
    while (!file.Open(logPath(folder, time), CFile::modeCreateNew | CFile::modeWrite))
        if (!isExistingFile(logPath(folder, time)) || !advanceOneSecond(time))
            return false;
    try {
        file.Write(contents.data(), contents.size());
        return true;
    } catch (const CFileException&) {
        file.Close();
        deleteFile(logPath(folder, time));
        return false;
    }
}

std::optional<CString> logTitleToDisplay(const CString& baseName) {
    // What follows each of the six numbers in a display name.
    constexpr const char* kSeparators[] = {"-", "-", " ", ":", ":", ""};

    CString displayName;
    std::string_view rest = baseName.View();
    for (const char* separator : kSeparators) {
        const std::string_view number = rest.substr(0, rest.find('_'));
        if (number.empty() || !std::ranges::all_of(number, isAsciiDigit))
            return std::nullopt;
        displayName += CString(number) + separator;
        rest.remove_prefix(std::min(number.size() + 1, rest.size()));
    }
    return rest.empty() ? std::optional(displayName) : std::nullopt;
}

LogList listLogs(const CString& folder) {
    CLinkedList<CStringW> patterns;
    patterns.addTailOrThrow() = L"*.log";
    LogList logs;
    CFileFinder finder;
    finder.setDirectory(tq_A2U(withTrailingBackslash(folder)));
    finder.find(patterns, false, logFileFilter, &logs);
    return logs;
}

bool openLogFolder(const CString& folder, HWND owner) {
    if (!isExistingDirectory(folder))
        return false;
    // Without the backslash the shell would prefer a program of the folder's name that lies beside it.
    ShellExecuteA(owner, "open", withTrailingBackslash(folder), nullptr, nullptr, SW_SHOW);
    return true;
}

bool isAutoSaveLogOn() {
    return CRegKey::open(g_registryRoot + kKeyName).readBool(kAutoSaveLog).value_or(true);
}

void setAutoSaveLog(bool on) {
    CRegKey::create(g_registryRoot + kKeyName).writeBool(kAutoSaveLog, on);
}

bool saveLogFile(const char* subfolder, const void* bytes, int count) {
    if (count < 0 || (count > 0 && !bytes) || !isAutoSaveLogOn())
        return false;
    SYSTEMTIME now;
    GetLocalTime(&now);
    const auto folder = logFolderOf(subfolder);
    return folder && createDirectoryChain(*folder) &&
           writeLog(*folder, now, {static_cast<const BYTE*>(bytes), static_cast<size_t>(count)});
}
