#pragma once

#include <fx/string.h>
#include <tqio/tqio.h>

namespace tqio {

/// What the host has set for all drawings, and what opening them has left for it.
struct Environment {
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
