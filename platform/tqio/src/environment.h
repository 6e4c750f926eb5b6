#pragma once

#include <fx/string.h>
#include <tqio/tqio.h>

namespace tqio {

/// What the host has set for all drawings, and what opening them has left for it.
struct Environment {
    /// Looks for a text style's font beside the drawing, in the search directories and among the system's
    /// fonts, and keeps `missingFiles` up to date.
    void lookForFont(const CString& font, const CStringW& drawingFolder);

    CStringArray searchDirectories;
    std::vector<CStringW> missingFiles;

    ProgressTextCallback progressText = nullptr;
    ProgressPercentCallback progressPercent = nullptr;
    ProgressHideCallback progressHide = nullptr;
    FileAboutCallback fileAbout = nullptr;
    void* fileAboutUser = nullptr;
};

extern Environment g_environment;

} // namespace tqio
