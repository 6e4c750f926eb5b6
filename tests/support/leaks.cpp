#include "support/leaks.h"

#include <fx/api.h>

#include <algorithm>

namespace {

int countWindowsBelow(HWND parent) {
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExA(parent, window, nullptr, nullptr));)
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            count += 1 + countWindowsBelow(window);
    return count;
}

} // namespace

int countGdiObjects() {
    // Wine answers 0 to GetGuiResources, but accepts a handle by its low 16 bits.
    int count = 0;
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

int leakedGdiObjects(const std::function<void()>& action) {
    constexpr int kMeasuredRuns = 3;
    action();
    // A leak shows in every run; a cache that is still growing does not.
    int leaked = INT_MAX;
    for (int run = 0; run < kMeasuredRuns && leaked > 0; ++run) {
        const int before = countGdiObjects();
        action();
        leaked = std::min(leaked, countGdiObjects() - before);
    }
    return std::max(leaked, 0);
}

int countWindows() {
    return countWindowsBelow(nullptr) + countWindowsBelow(HWND_MESSAGE);
}
