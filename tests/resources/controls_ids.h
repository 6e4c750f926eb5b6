#pragma once

/// A black pixel and then a red one.
#define IDB_BLACK_AND_RED 30110
/// Two green pixels.
#define IDB_GREEN 30111
