#pragma once

#include <fx/string.h>

/// The names of the screen's TrueType faces in the system's order: each once, and none of the vertical ones.
CStringArray listTrueTypeFaces();
