#include "frame/tqui_app.h"

#include <tqui/cursors.h>
#include <tqui/library.h>

#include <shlobj.h>

BOOL CTqUIApp::InitInstance() {
    CWinApp::InitInstance();
    TqUI::g_cursor.load();
    return TRUE;
}

const char* CTqUIApp::appDataPath() {
    if (!m_appDataPathKnown) {
        if (FAILED(
                SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, m_appDataPath)))
            fx::copyText(m_appDataPath, sizeof m_appDataPath, "c:\\KORVANE\\Common");
        m_appDataPathKnown = true;
    }
    return m_appDataPath;
}

const char* getAppDataPath() {
    return theApp.appDataPath();
}
