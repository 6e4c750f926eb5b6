#pragma once

#include <functional>

/// The GDI objects of this process that are alive.
int countGdiObjects();

/// How many GDI objects one run of the action leaves behind: `CHECK(leakedGdiObjects([&] { ... }) == 0)`.
/// The action runs several times, since the system fills caches of its own during the first.
int leakedGdiObjects(const std::function<void()>& action);

/// The windows of this thread, children and message-only windows included.
int countWindows();
