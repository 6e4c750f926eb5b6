// Pen sets for tests, stored and encoded without the code under test.
#pragma once

#include "printing/pen_set_store.h"
#include "resources/pens_ids.h"
#include "support/dialog_driver.h"

#include <fx/registry.h>

#include <string>

inline const CString kPenKey = "Software\\Korvane\\Common\\PenWidths";
inline const std::string kQpsHeader("Quillmark Pen Sets", sizeof "Quillmark Pen Sets");

/// Stores a set that is told from others by the width of its pen 1.
inline void storeSet(const char* name, double width) {
    CRegKey::create(kPenKey + "\\" + name).writeDouble("W1", width);
}

inline std::optional<double> storedWidth(const char* name) {
    return CRegKey::open(kPenKey + "\\" + name).readDouble("W1");
}

inline CStringArray storedSets() {
    return CRegKey::open(kPenKey).subkeyNames();
}

inline std::optional<CString> storedCurrentSet() {
    return CRegKey::open(kPenKey).readString("CurPenWidthColorSets");
}

/// A set of a pen-set file, plain but for its pen 1.
inline std::string qpsSet(const std::string& name, double width, int16_t color = 1) {
    std::string bytes = name + '\0';
    for (int16_t i = 0; i < 256; ++i) {
        const int16_t penColor = i == 1 ? color : i;
        const double penWidth = i == 1 ? width : 0;
        bytes.append(reinterpret_cast<const char*>(&penColor), 2);
        bytes.append(reinterpret_cast<const char*>(&penWidth), 8);
    }
    return bytes;
}

/// Picks one of the indices 0 to 9 in the colour picker.
inline Script pickColor(int index) {
    return [index](Dialog& picker) {
        picker.click(1012 + index);
        picker.click(IDOK);
    };
}

/// Types a width for one pen in the pen editor.
inline void typeWidth(Dialog& d, int row, const char* text) {
    d.select(IDC_PEN_LIST, row);
    d.type(IDC_PEN_WIDTH, text);
    d.press(VK_RETURN);
}

/// The width that the pen editor shows for a pen.
inline CString shownWidth(const Dialog& d, int row) {
    return d.row(IDC_PEN_LIST, row)[1];
}

/// Confirms the import or export dialog for all the sets that it offers.
inline Script transferAll(CString path) {
    return [=](Dialog& d) {
        d.click(IDC_PEN_FILE_BROWSE, chooseFile(path));
        d.click(IDOK);
    };
}
