/*
 * Keeps pen sets in the registry, one subkey of kKey for each set, with the current name and the
 * minimum width as values of kKey itself. Reading puts plain values in place of missing or damaged
 * ones. Storing first reads the set back and compares, so only real differences are written.
 */
#include "printing/pen_set_registry.h"

#include "settings/shared_store.h"

#include <fx/registry.h>

namespace {

constexpr const char* kKey = "Software\\Korvane\\Common\\PenWidths";
constexpr const char* kCurrentName = "CurPenWidthColorSets";
constexpr const char* kMinWidth = "MinWidth";
constexpr size_t kMaxKeyNameCharacters = 255;

CString keyOfSet(const CString& name) {
    return CString(kKey) + '\\' + name;
}

// Pen 7 has its width in "W7" and its colour in "C7".
CString widthValue(int index) {
    return "W" + std::to_string(index);
}

CString colorValue(int index) {
    return "C" + std::to_string(index);
}

} // namespace

// An empty name would mean kKey itself, and a backslash would reach a key nested below another.
// The length is that of the UTF-16 form, since the registry counts a key name's characters that
// way.
bool isValidPenSetName(const CString& name) {
    return !name.IsEmpty() && name.Find('\\') < 0 && fx::toWide(name.View()).size() <= kMaxKeyNameCharacters;
}

CStringArray storedPenSetNames() {
    return CRegKey::open(kKey).subkeyNames();
}

bool readStoredPenSet(const CString& name, PenSpan pens) {
    resetPens(pens);
    if (!isValidPenSetName(name))
        return false;
    const CRegKey key = CRegKey::open(keyOfSet(name));
    if (!key)
        return false;
    for (int i = 0; i < TqUI::kColorCount; ++i) {
        pens[i].width = key.readDouble(widthValue(i)).value_or(0);
        // The range is checked on the full DWORD, before the cast: 65537 would narrow to 1 and
        // pass for a real colour.
        if (const auto color = key.readDword(colorValue(i)); color && *color < TqUI::kColorCount)
            pens[i].colorIndex = static_cast<int16_t>(*color);
    }
    return true;
}

bool storePenSet(const CString& name, const PenTable& pens) {
    if (!isValidPenSetName(name))
        return false;
    // A value that reads as the pen already, a damaged colour that reads as the pen's own index among them,
    // stays as it is stored. A set that is new is written whole.
    PenTable stored;
    // A missing set reads as plain pens, so without `existed` a new set of plain pens would match
    // them and nothing would be written.
    const bool existed = readStoredPenSet(name, stored);
    SharedKey key(keyOfSet(name));
    for (int i = 0; i < TqUI::kColorCount; ++i) {
        if (!existed || pens[i].width != stored[i].width)
            key.putDouble(widthValue(i), pens[i].width);
        if (!existed || pens[i].colorIndex != stored[i].colorIndex)
            key.putDword(colorValue(i), pens[i].colorIndex);
    }
    return key.succeeded();
}

void deleteStoredPenSet(const CString& name) {
    if (isValidPenSetName(name))
        CRegKey::openForWriting(kKey).deleteSubkey(name);
}

CString storedCurrentPenSetName() {
    return CRegKey::open(kKey).readString(kCurrentName).value_or("");
}

bool storeCurrentPenSetName(const CString& name) {
    SharedKey key(kKey);
    if (name.IsEmpty())
        key.remove(kCurrentName);
    else
        key.putString(kCurrentName, name);
    return key.succeeded();
}

// Nothing and 0 differ for readCurrentPenSet: nothing keeps the caller's minimum, 0 replaces it.
std::optional<double> storedMinPenWidth() {
    const CRegKey key = CRegKey::open(kKey);
    return key ? std::optional(key.readDouble(kMinWidth).value_or(0)) : std::nullopt;
}

void storeMinPenWidth(double inches) {
    // Where nothing is stored about it, the minimum width reads as 0.
    SharedKey(kKey).putDouble(kMinWidth, inches, 0.0);
}
