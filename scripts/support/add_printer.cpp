// Makes a PostScript printer that prints to files the default of a new Wine prefix. Argument: its PPD file.
#include <windows.h>

#include <cstdio>

namespace {

int fail(const char* step) {
    std::fprintf(stderr, "%s failed with error %lu\n", step, GetLastError());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    char name[] = "Virtual Plotter";
    char driverFile[] = "wineps.drv";
    char dataType[] = "RAW";
    char port[] = "FILE:";
    char processor[] = "WinPrint";

    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = name;
    driver.pDriverPath = driverFile;
    driver.pConfigFile = driverFile;
    driver.pDataFile = argv[1];
    driver.pDefaultDataType = dataType;
    if (!AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                             APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY))
        return fail("AddPrinterDriverEx");

    PRINTER_INFO_2A printer{};
    printer.pPrinterName = name;
    printer.pDriverName = name;
    printer.pPortName = port;
    printer.pPrintProcessor = processor;
    printer.pDatatype = dataType;
    const HANDLE handle = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (!handle && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS)
        return fail("AddPrinter");
    ClosePrinter(handle);

    return SetDefaultPrinterA(name) ? 0 : fail("SetDefaultPrinter");
}
