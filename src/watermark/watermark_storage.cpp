#include "watermark/watermark_storage.h"

#include "watermark/memory_stream.h"

#include <fx/registry.h>

#include <algorithm>
#include <type_traits>

namespace {

constexpr char kCommonKey[] = "Software\\Korvane\\Common";
constexpr char kListSubkey[] = "WaterMark";
constexpr char kFileTag[] = "KORVANE_WATERMARK_1";

/// Calls `visit(name, field)` for the stored fields, in the order of both forms, while it returns true.
bool visitFields(auto& mark, auto visit) {
    return visit("Name", mark.Name) && visit("PageWidth", mark.PageWidth) &&
           visit("PageHeight", mark.PageHeight) && visit("CharHeight", mark.CharHeight) &&
           visit("Margin", mark.Margin) && visit("Color", mark.Color) && visit("Unit", mark.Unit) &&
           visit("Fill", mark.Fill) && visit("SameScale", mark.SameScale) && visit("Mode", mark.Mode) &&
           visit("Angle", mark.Angle) && visit("Font", mark.Font) && visit("Text", mark.Text);
}

CString listKey() {
    return CString(kCommonKey) + '\\' + kListSubkey;
}

CString valueName(int index, const char* field) {
    return CString::Format("%d-%s", index, field);
}

/// Converts what was read, if anything was, into its field.
template <class Field, class Value>
bool assign(Field& field, const std::optional<Value>& value) {
    if (value)
        field = static_cast<Field>(*value);
    return value.has_value();
}

// In the registry a field is a string or else a DWORD. No string of a watermark may be longer than its
// text, which alone can cost the host time.

bool readField(const CRegKey& key, const char* name, CString& text) {
    return assign(text, key.readString(name, kMaxWaterMarkText));
}
bool readField(const CRegKey& key, const char* name, auto& number) {
    return assign(number, key.readDword(name));
}

void writeField(const CRegKey& key, const char* name, const CString& text) {
    key.writeString(name, text);
}
void writeField(const CRegKey& key, const char* name, auto number) {
    key.writeDword(name, static_cast<DWORD>(number));
}

// In a stream it is a string, a byte for a flag, or else 32 bits.

bool readField(CMemoryStream& stream, CString& text) {
    return stream.readString(text) && text.GetLength() <= kMaxWaterMarkText;
}
bool readField(CMemoryStream& stream, bool& flag) {
    BYTE value;
    return stream.readByte(value) && assign(flag, std::optional(value));
}
bool readField(CMemoryStream& stream, auto& number) {
    uint32_t value;
    return stream.readUInt32(value) && assign(number, std::optional(value));
}

bool writeField(CMemoryStream& stream, const CString& text) {
    return stream.writeString(text);
}
bool writeField(CMemoryStream& stream, bool flag) {
    return stream.writeByte(flag);
}
bool writeField(CMemoryStream& stream, auto number) {
    return stream.writeUInt32(static_cast<uint32_t>(number));
}

/// Reads every value of the watermark at `index` that is there into its field; true when all were.
bool readValues(const CRegKey& key, int index, WaterMarkSettings& mark) {
    bool complete = true;
    visitFields(mark, [&](const char* name, auto& field) {
        complete &= readField(key, valueName(index, name), field);
        return true;
    });
    return complete;
}

/// Whether the read of the list would take the watermark at `index`.
bool isWhole(const CRegKey& key, int index) {
    WaterMarkSettings mark;
    return readValues(key, index, mark);
}

/// The number of watermarks that the read of the list takes.
int wholeCount(const CRegKey& key) {
    int count = 0;
    while (isWhole(key, count))
        ++count;
    return count;
}

void deleteValues(const CRegKey& key, int index) {
    const WaterMarkSettings names;
    visitFields(names, [&](const char* name, const auto&) {
        key.deleteValue(valueName(index, name));
        return true;
    });
}

/// Appends a watermark and keeps it if `read` fills it.
bool appendRead(WaterMarkList& list, auto read) {
    CWaterMark* const mark = list.addTail();
    if (!mark)
        return false;
    if (!read(*mark)) {
        list.removeTail();
        return false;
    }
    mark->buildOutline();
    return true;
}

} // namespace

bool CWaterMark::readFromRegistry(int index) {
    return readValues(CRegKey::open(listKey()), index, *this);
}

void CWaterMark::writeToRegistry(int index) const {
    const CRegKey key = CRegKey::create(listKey());
    visitFields(*this, [&](const char* name, const auto& field) {
        const CString value = valueName(index, name);
        std::remove_cvref_t<decltype(field)> stored{};
        if (!readField(key, value, stored) || stored != field)
            writeField(key, value, field);
        return true;
    });
}

bool CWaterMark::readFromStream(CMemoryStream& stream) {
    return visitFields(*this, [&](const char*, auto& field) { return readField(stream, field); });
}

bool CWaterMark::writeToStream(CMemoryStream& stream) const {
    return visitFields(*this, [&](const char*, const auto& field) { return writeField(stream, field); });
}

void readWaterMarksFromRegistry(WaterMarkList& list) {
    list.removeAll();
    int index = 0;
    while (appendRead(list, [&](CWaterMark& mark) { return mark.readFromRegistry(index); }))
        ++index;
}

void writeWaterMarksToRegistry(const WaterMarkList& list) {
    const CRegKey key = CRegKey::openForWriting(listKey());
    const int stored = wholeCount(key);
    int count = 0;
    for (const CWaterMark& mark : list)
        mark.writeToRegistry(count++);
    // The next read is to end where the list does: without the watermarks that it took beyond, and without
    // one behind an incomplete watermark that the list now reaches.
    for (int index = count; index < stored; ++index)
        deleteValues(key, index);
    if (isWhole(key, count))
        deleteValues(key, count);
    if (count < stored && key.isEmpty())
        CRegKey::openForWriting(kCommonKey).deleteSubkey(kListSubkey);
}

bool readWaterMarksFromFile(WaterMarkList& list, const char* path) {
    list.removeAll();
    CMemoryStream stream;
    CString tag;
    uint32_t count;
    if (!stream.loadFile(path) || !stream.readString(tag) || tag != kFileTag || !stream.readUInt32(count))
        return false;
    for (; count > 0; --count)
        if (!appendRead(list, [&](CWaterMark& mark) { return mark.readFromStream(stream); }))
            return false;
    return true;
}

bool writeWaterMarksToFile(const WaterMarkList& list, const char* path) {
    CMemoryStream stream;
    return stream.writeString(kFileTag) && stream.writeUInt32(list.getCount()) &&
           std::ranges::all_of(list, [&](const CWaterMark& mark) { return mark.writeToStream(stream); }) &&
           stream.saveFile(path);
}
