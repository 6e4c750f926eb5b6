#pragma once

#include <fx/api.h>

/// While it lives, HKEY_CURRENT_USER is an empty key of this process's own. Every test runs inside one.
class ScratchRegistry : fx::NonCopyable {
public:
    ScratchRegistry();
    ~ScratchRegistry();
};
