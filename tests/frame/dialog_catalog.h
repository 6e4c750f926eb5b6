// Every dialog template of the library, with the way to put it on the screen through its own class.
#pragma once

#include "support/dialog_driver.h"

struct CatalogEntry {
    int templateId;
    const char* name;
    /// Opens the dialog, gives `look` the window that the template became, and closes the dialog.
    std::function<void(const Script& look)> show;
};

const std::vector<CatalogEntry>& dialogCatalog();
