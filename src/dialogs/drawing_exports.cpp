// The exports that act on a drawing without a dialog.
#include "settings/replace_font_settings.h"

#include <tqui/drawing_dialogs.h>

#include <tqio/tqio.h>

#include <algorithm>
#include <span>

namespace {

struct LayerStatePass {
    std::span<const LayerStateItem* const> items;
    int mode;
};

void setLayerStateCallback(int, char* name, bool* on, int16_t*, COLORREF*, char*, void* user) {
    const auto& [items, mode] = *static_cast<const LayerStatePass*>(user);
    const auto found = std::ranges::find_if(items, [name](const LayerStateItem* item) {
        return item && fx::compareNoCase(item->name, name) == 0;
    });
    if (found != items.end())
        *on = (*found)->on;
    else if (mode == TqUI::kOtherLayersOff || mode == TqUI::kOtherLayersOn)
        *on = mode == TqUI::kOtherLayersOn;
    else if (mode == TqUI::kOtherLayersUnnamed)
        name[0] = '\0';
}

} // namespace

int replaceFont(CDrawing* drawing) {
    const CReplaceFontSettings& fonts = g_replaceFontSettings;
    if (!drawing)
        return TqUI::kCancelled;
    if (!fonts.useReplaceFont)
        return TqUI::kUnavailable;
    try {
        if (fonts.onlyUseTTF)
            drawing->setReplaceFonts("", "", fonts.trueTypeFont);
        else
            drawing->setReplaceFonts(fonts.smallFontFile, fonts.bigFontFile, fonts.trueTypeFont);
        drawing->setReplaceTTFont(fonts.trueTypeFont);
    } catch (...) {
        return TqUI::kFailed;
    }
    return TqUI::kFontsReplaced;
}

bool setLayerState(CDrawing* drawing, const LayerStateItem* const* items, int count, int mode) {
    if (!drawing)
        return false;
    LayerStatePass pass{std::span(items, items && count > 0 ? count : 0), mode};
    drawing->updateLayers(setLayerStateCallback, &pass);
    return true;
}

bool hasNeededResource() {
    return getNeededResource(0, nullptr) > 0;
}

int showFontManager() {
    return TqUI::kCancelled;
}

int showPictureOpenDialog() {
    return TqUI::kCancelled;
}

int showDrawingDetailDialog() {
    return TqUI::kCancelled;
}

int inputPasswordDialog() {
    return TqUI::kCancelled;
}
