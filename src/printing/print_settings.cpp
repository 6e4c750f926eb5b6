#include "printing/print_settings.h"

#include "settings/registry_root.h"

#include "settings/shared_store.h"

#include <fx/registry.h>

namespace {

constexpr DWORD kUnitInch = 1;
constexpr DWORD kUnitMillimetre = 2;

CString settingsKey() {
    return g_registryRoot + "PrintCfg";
}

} // namespace

std::optional<PrintSettings> PrintSettings::load() {
    const CRegKey key = CRegKey::open(settingsKey());
    if (!key)
        return std::nullopt;
    constexpr PrintSettings kDefaults;
    return PrintSettings{
        .area = Area{key.readDword("Area").value_or(static_cast<DWORD>(kDefaults.area))},
        .inMillimetres = key.readDword("Unit").value_or(kUnitInch) != kUnitInch,
        .rotation = static_cast<int>(key.readDword("Rotate").value_or(kDefaults.rotation)),
        .offsetX = key.readDouble("OffsetX").value_or(kDefaults.offsetX),
        .offsetY = key.readDouble("OffsetY").value_or(kDefaults.offsetY),
        .centre = key.readBool("Center").value_or(kDefaults.centre),
        .paperUnits = key.readDouble("ScalePaperUnit").value_or(kDefaults.paperUnits),
        .drawingUnits = key.readDouble("ScaleDrawingUnit"),
        .fit = key.readBool("ScaleFit").value_or(kDefaults.fit),
    };
}

bool PrintSettings::save() const {
    SharedKey key(settingsKey());
    key.putDword("Area", static_cast<DWORD>(area));
    // Any unit but inches reads as millimetres.
    const auto unit = key.current().readDword("Unit");
    if (!unit || (*unit != kUnitInch) != inMillimetres)
        key.putDword("Unit", inMillimetres ? kUnitMillimetre : kUnitInch);
    key.putDword("Rotate", static_cast<DWORD>(rotation));
    key.putDouble("OffsetX", offsetX);
    key.putDouble("OffsetY", offsetY);
    key.putBool("Center", centre);
    key.putDouble("ScalePaperUnit", paperUnits);
    if (drawingUnits)
        key.putDouble("ScaleDrawingUnit", *drawingUnits);
    key.putBool("ScaleFit", fit);
    return key.succeeded();
}

CString printPlotStyleKey() {
    return settingsKey() + "\\plot";
}
