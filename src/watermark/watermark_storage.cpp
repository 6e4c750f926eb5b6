/*
 * Converts watermarks to and from a registry list and a tagged binary file. Both forms are driven
 * by visitFields, which fixes the names and the order of the fields, while the visitor picks the
 * treatment by the field's type. The registry side goes through entries whose values match a
 * layout by position; the file side reads and writes a memory stream directly. Either reader
 * appends a watermark first and fills it in place, and removes it again if that fails, so the list
 * keeps no half-read record.
 */
#include "watermark/watermark_storage.h"

#include "settings/indexed_list.h"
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
    // The order is part of the file format, since a stream holds no field names: moving a field
    // here would make existing files read wrongly. The && chain ends the visit at the first field
    // that fails.
    return visit("Name", mark.Name) && visit("PageWidth", mark.PageWidth) &&
           visit("PageHeight", mark.PageHeight) && visit("CharHeight", mark.CharHeight) &&
           visit("Margin", mark.Margin) && visit("Color", mark.Color) && visit("Unit", mark.Unit) &&
           visit("Fill", mark.Fill) && visit("SameScale", mark.SameScale) && visit("Mode", mark.Mode) &&
           visit("Angle", mark.Angle) && visit("Font", mark.Font) && visit("Text", mark.Text);
}

CString listKey() {
    return CString(kCommonKey) + '\\' + kListSubkey;
}

/// Converts what was read, if anything was, into its field.
template <class Field, class Value>
bool assign(Field& field, const std::optional<Value>& value) {
    // With no value the field keeps what it had. The cast lets a number become an enum such as
    // Mode, also a number that has no enumerator.
    if (value)
        field = static_cast<Field>(*value);
    return value.has_value();
}

// In the registry a field is a string, a flag or else a DWORD. No string of a watermark may be longer than
// its text, which alone can cost the host time.

template <class Field>
constexpr ListField::Kind kindOf() {
    // Enums, colours and the signed angle all fall into the last branch, as numbers.
    if constexpr (std::is_same_v<Field, CString>)
        return ListField::Kind::text;
    else if constexpr (std::is_same_v<Field, bool>)
        return ListField::Kind::flag;
    else
        return ListField::Kind::number;
}

const ListLayout& registryLayout() {
    static const std::vector<ListField> fields = [] {
        std::vector<ListField> named;
        const WaterMarkSettings mark;
        // A default watermark is visited for the names and types of its fields; its values are not
        // used. PageWidth, for example, becomes a number named "-PageWidth".
        visitFields(mark, [&](const char* name, const auto& field) {
            named.push_back(
                {"", CString("-") + name, kindOf<std::remove_cvref_t<decltype(field)>>(), kMaxWaterMarkText});
            return true;
        });
        return named;
    }();
    static const ListLayout layout{fields};
    return layout;
}

ListEntry entryOf(const WaterMarkSettings& mark) {
    ListEntry entry;
    visitFields(mark, [&](const char*, const auto& field) {
        // Whatever is no string becomes a DWORD: a flag turns into 0 or 1, and an angle of -30
        // into 4294967266, which assignEntry casts back to -30.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, CString>)
            entry.emplace_back(field);
        else
            entry.emplace_back(static_cast<DWORD>(field));
        return true;
    });
    return entry;
}

void assignEntry(WaterMarkSettings& mark, const ListEntry& entry) {
    size_t index = 0;
    visitFields(mark, [&](const char*, auto& field) {
        // Values are matched by position, so the entry needs one for each visited field, in the
        // order of registryLayout. std::get throws if a value is of the other type.
        const ListValue& value = entry[index++];
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, CString>)
            field = std::get<CString>(value);
        else
            field = static_cast<std::remove_cvref_t<decltype(field)>>(std::get<DWORD>(value));
        return true;
    });
}

// In a stream it is a string, a byte for a flag, or else 32 bits.

bool readField(CMemoryStream& stream, CString& text) {
    // The limit holds for Name and Font as well as for Text: 32767 bytes pass, and 32768 make the
    // whole record fail.
    return stream.readString(text) && text.GetLength() <= kMaxWaterMarkText;
}
bool readField(CMemoryStream& stream, bool& flag) {
    BYTE value;
    // Any byte other than zero gives true.
    return stream.readByte(value) && assign(flag, std::optional(value));
}
bool readField(CMemoryStream& stream, auto& number) {
    uint32_t value;
    // Angle is signed, and the cast brings a negative one back from its unsigned form.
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

/// Appends a watermark and keeps it if `read` fills it.
bool appendRead(WaterMarkList& list, auto read) {
    // The place in the list comes first because `read` fills the watermark where it stands.
    CWaterMark* const mark = list.addTail();
    if (!mark)
        return false;
    if (!read(*mark)) {
        list.removeTail();
        return false;
    }
    // The outline depends on the settings, so it waits until they are all in. A watermark whose
    // outline cannot be built stays in the list all the same.
    mark->buildOutline();
    return true;
}

} // namespace

bool CWaterMark::readFromStream(CMemoryStream& stream) {
    // A failure leaves the earlier fields already changed, which is why appendRead then drops the
    // watermark.
    return visitFields(*this, [&](const char*, auto& field) { return readField(stream, field); });
}

bool CWaterMark::writeToStream(CMemoryStream& stream) const {
    return visitFields(*this, [&](const char*, const auto& field) { return writeField(stream, field); });
}

void readWaterMarksFromRegistry(WaterMarkList& list) {
    list.removeAll();
    for (const ListEntry& entry : readIndexedList(CRegKey::open(listKey()), registryLayout()))
        appendRead(list, [&](CWaterMark& mark) {
            // The entries were read by registryLayout, which was made from the same visitFields,
            // so positions and types agree.
            assignEntry(mark, entry);
            return true;
        });
}

bool writeWaterMarksToRegistry(const WaterMarkList& list) {
    std::vector<ListEntry> entries;
    for (const CWaterMark& mark : list)
        entries.push_back(entryOf(mark));
    SharedKey key(listKey());
    const bool written = writeIndexedList(key, registryLayout(), entries);
    // The key of a list that is emptied goes too, as long as nothing else is in it.
    if (key.changed() && key.current().isEmpty())
        CRegKey::openForWriting(kCommonKey).deleteSubkey(kListSubkey);
    // This is about the values alone; whether the emptied key could be removed makes no difference
    // to it.
    return written;
}

bool readWaterMarksFromFile(WaterMarkList& list, const char* path) {
    list.removeAll();
    CMemoryStream stream;
    CString tag;
    uint32_t count;
    // The conditions run from left to right, so a file with another tag is refused before its
    // count is read.
    if (!stream.loadFile(path) || !stream.readString(tag) || tag != kFileTag || !stream.readUInt32(count))
        return false;
    // The count comes from the file and may be far too high. Nothing is reserved for it, and the
    // loop ends at the first record that cannot be read: a count of 4294967295 before two whole
    // records gives those two, and false.
    for (; count > 0; --count)
        if (!appendRead(list, [&](CWaterMark& mark) { return mark.readFromStream(stream); }))
            return false;
    return true;
}

bool writeWaterMarksToFile(const WaterMarkList& list, const char* path) {
    CMemoryStream stream;
    // The whole content is put together in memory, and the file is touched only once that has
    // succeeded.
    return stream.writeString(kFileTag) && stream.writeUInt32(list.getCount()) &&
           std::ranges::all_of(list, [&](const CWaterMark& mark) { return mark.writeToStream(stream); }) &&
           stream.saveFile(path);
}
