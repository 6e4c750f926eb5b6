// Where this host keeps things.
#pragma once

#include <tqui/library.h>

#include <fx/string.h>

constexpr const char* kProgramName = "TqUI Sample Host";
constexpr const char* kRegistryRoot = "Software\\korvane\\SampleHost\\";
/// Below the root the library's print dialog keeps its plot style here.
constexpr const char* kPlotStyleKey = "Software\\korvane\\SampleHost\\PrintCfg\\plot";
/// Below the application-data folder.
constexpr const char* kLogSubfolder = "KORVANE\\SampleHost";

/// A file that lies beside the program.
inline CString besideProgram(const char* name) {
    char buffer[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, buffer, MAX_PATH - 1);
    const CString program = buffer;
    return program.Left(program.FindLastOf("\\") + 1) + name;
}

/// Loads the library's settings, and saves them at the end of the scope.
class LibrarySettings : fx::NonCopyable {
public:
    LibrarySettings() {
        initTqUI(kRegistryRoot, kProgramName,
                 TqUI::kSearchPathSettings | TqUI::kReplaceFontSettings | TqUI::kPenSetSettings);
    }
    ~LibrarySettings() { releaseTqUI(); }
};
