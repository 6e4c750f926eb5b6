#pragma once

#include <fx/app.h>

/// The library's application object.
class CTqUIApp : public CWinApp {
public:
    BOOL InitInstance() override;

    /// The common application-data folder; the shell is asked once.
    const char* appDataPath();

private:
    char m_appDataPath[MAX_PATH] = {};
    bool m_appDataPathKnown = false;
};

extern CTqUIApp theApp;
