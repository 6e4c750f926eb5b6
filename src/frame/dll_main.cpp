#include "frame/tqui_app.h"

// The runtime constructs the globals before it attaches the library, and destroys them after it detaches it.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH)
        return theApp.InitInstance();
    if (reason == DLL_PROCESS_DETACH)
        theApp.ExitInstance();
    return TRUE;
}
