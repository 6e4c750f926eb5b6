#pragma once

/// A black pixel and then a red one.
#define IDB_BLACK_AND_RED 30110
/// Two green pixels.
#define IDB_GREEN 30111

/// Controls whose texts are to be made too long for them.
#define IDD_LONG_TEXTS 30120
#define IDC_TALL_LABEL 101
#define IDC_LINE_LABEL 102
#define IDC_BOX 103
#define IDC_BUTTON 104
#define IDC_GROUP 105
#define IDC_BOX_IN_GROUP 106
