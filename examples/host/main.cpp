// A minimal host for TqUI. Usage: SampleHost [DRAWING]
#include "main_window.h"
#include "settings.h"

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int showCommand) {
    // Declared before the window and so destroyed after it: the settings are saved once the window
    // is gone.
    const LibrarySettings settings;
    MainWindow window;
    window.ShowWindow(showCommand);
    window.open(__argc > 1 ? __argv[1] : besideProgram("floor_plan.dxf"));

    // A null window handle ends the loop, as do WM_QUIT and a failed GetMessageA, which returns
    // -1.
    for (MSG message; window.GetSafeHwnd() && GetMessageA(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
