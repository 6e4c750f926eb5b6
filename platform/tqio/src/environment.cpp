/*
 * Keeps the settings and callbacks that all drawings share, and the list of fonts that were not
 * found. The exported functions fill in the settings, opening a drawing reads them and updates
 * missingFiles, and getNeededResource then passes that list to the host.
 */
#include "environment.h"

#include <algorithm>

namespace tqio {

Environment g_environment;

void Environment::lookForFont(const CString& font, const CStringW& drawingFolder) {
    // Only the name counts: a drawing must not send us to a folder or a server of its choice.
    CString name = font.Mid(font.FindLastOf("\\/:") + 1);
    if (name.IsEmpty())
        return;
    // A font called txt is looked for as txt.shx; a name with a dot stays as it is.
    if (name.Find('.') < 0)
        name += ".shx";
    const CStringW file = fx::toWide(name.View());

    std::vector<CStringW> folders{drawingFolder};
    for (const CString& directory : searchDirectories)
        folders.push_back(fx::toWide(directory.View()) + L'\\');
    if (wchar_t windows[MAX_PATH] = {}; GetWindowsDirectoryW(windows, MAX_PATH))
        folders.push_back(windows + CStringW(L"\\Fonts\\"));

    const auto holdsFile = [&](const CStringW& folder) {
        // The answer for a missing file has every attribute set.
        return !(GetFileAttributesW((folder + file).c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    };
    // Removed first, so a name is listed once at most and goes when the font has turned up.
    std::erase_if(missingFiles,
                  [&](const CStringW& other) { return lstrcmpiW(other.c_str(), file.c_str()) == 0; });
    if (std::ranges::none_of(folders, holdsFile))
        missingFiles.push_back(file);
}

} // namespace tqio

using tqio::g_environment;

void DWG_SetSearchDirectories(const char* directories) {
    g_environment.searchDirectories = CString(directories).Split(";");
}

int getNeededResource(int /*reserved*/, const wchar_t** names) {
    // The array needs room for the count that a call with null returns. The pointers last until
    // the list next changes.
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
