#pragma once

#include "model.h"

namespace tqio {

/// The linetype of this name in a ".lin" file; nothing when the file cannot be read or has no sound
/// definition of it. Texts and shapes in the pattern are left out.
std::optional<Linetype> readLinetype(const char* path, const char* name);

} // namespace tqio
