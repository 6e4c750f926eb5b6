// The raw bytes of resources.
#pragma once

#include <fx/api.h>

#include <optional>
#include <span>

namespace fx {

/// Valid while the module is loaded; nothing when it has no such resource. A null module is the executable.
FX_API std::optional<std::span<const BYTE>> resourceBytes(HINSTANCE module, const char* name,
                                                          const char* type);

} // namespace fx
