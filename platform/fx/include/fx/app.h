// The application object of a module.
#pragma once

#include <fx/message_map.h>
#include <fx/string.h>

/// A program or DLL has one, as a global. Its entry point calls InitInstance and ExitInstance.
class FX_API CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp, CCmdTarget)

    virtual BOOL InitInstance();
    virtual int ExitInstance();
};

namespace fx {

/// The full path of the process's executable.
FX_API CString programPath();

} // namespace fx
