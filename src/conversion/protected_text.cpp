#include "conversion/protected_text.h"

#include "util/whole_file.h"

#include <fx/handle.h>

#include <wincrypt.h>

namespace {

DATA_BLOB blobOf(std::span<const BYTE> bytes) {
    return {static_cast<DWORD>(bytes.size()), const_cast<BYTE*>(bytes.data())};
}

/// Receives a block that the system allocates.
struct OutputBlob : DATA_BLOB, fx::NonCopyable {
    OutputBlob() : DATA_BLOB{} {}
    ~OutputBlob() {
        SecureZeroMemory(pbData, cbData);
        LocalFree(pbData);
    }
};

} // namespace

std::optional<std::vector<BYTE>> protectText(const CString& text) {
    DATA_BLOB input = blobOf(bytesOf(text.View()));
    OutputBlob output;
    if (!CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return std::vector(output.pbData, output.pbData + output.cbData);
}

std::optional<CString> unprotectText(std::span<const BYTE> protectedText) {
    DATA_BLOB input = blobOf(protectedText);
    OutputBlob output;
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return CString(textOf({output.pbData, output.cbData}));
}
