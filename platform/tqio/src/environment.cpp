#include "environment.h"

#include <algorithm>

namespace tqio {

Environment g_environment;

} // namespace tqio

using tqio::g_environment;

void DWG_SetSearchDirectories(const char* directories) {
    g_environment.searchDirectories = CString(directories).Split(";");
}

int getNeededResource(int /*reserved*/, const wchar_t** names) {
    if (names)
        std::ranges::transform(g_environment.missingFiles, names, &CStringW::c_str);
    return static_cast<int>(g_environment.missingFiles.size());
}

void DWG_SetProgressCallBackFuns2(ProgressTextCallback text, ProgressPercentCallback percent,
                                  ProgressHideCallback hide) {
    g_environment.progressText = text;
    g_environment.progressPercent = percent;
    g_environment.progressHide = hide;
}

void DWG_SetFileAboutFunc_2(FileAboutCallback callback, void* user) {
    g_environment.fileAbout = callback;
    g_environment.fileAboutUser = user;
}
