#include "printing/print_settings.h"

#include "settings/registry_root.h"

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

void PrintSettings::save() const {
    const CRegKey key = CRegKey::create(settingsKey());
    key.writeDword("Area", static_cast<DWORD>(area));
    key.writeDword("Unit", inMillimetres ? kUnitMillimetre : kUnitInch);
    key.writeDword("Rotate", static_cast<DWORD>(rotation));
    key.writeDouble("OffsetX", offsetX);
    key.writeDouble("OffsetY", offsetY);
    key.writeBool("Center", centre);
    key.writeDouble("ScalePaperUnit", paperUnits);
    key.writeDouble("ScaleDrawingUnit", drawingUnits.value_or(1));
    key.writeBool("ScaleFit", fit);
}

CString printPlotStyleKey() {
    return settingsKey() + "\\plot";
}
