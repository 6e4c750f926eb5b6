/*
 * Sends lists of watermarks through the registry, a file and a memory stream, and checks that
 * damage ends the reading at the last whole record. One sample with distinct values goes through
 * both stores, and its file form is also spelled out byte by byte, so that a change of the format
 * shows. Reading replaces whatever the list held and builds the outlines, which are not part of a
 * record; the file reader also reports whether the data was complete.
 */
#include "fixtures.h"

#include "support/temp_folder.h"
#include "watermark/memory_stream.h"

#include <fx/file.h>
#include <fx/registry.h>

using namespace std::string_literals;

namespace {

constexpr char kKey[] = "Software\\Korvane\\Common\\WaterMark";

/// No two fields are alike, and none has its default.
const WaterMarkSettings kSample{.Name = "N",
                                .Text = "a\r\nb",
                                .CharHeight = 3,
                                .Margin = 4,
                                .Unit = LengthUnit::Pixel,
                                .Font = "Fo",
                                .Color = 0x123456,
                                .Mode = WaterMarkPosition::Tile,
                                .PageWidth = 0x105,
                                .PageHeight = 6,
                                .Angle = -30,
                                .Fill = false,
                                .SameScale = true};

// Numbers take four bytes, low byte first, the two flags one byte each, and a string is led by a
// length that counts its final zero: 3 for Fo. Width 0x105 is 5, 1, 0, 0 and -30 is E2 FF FF FF.
// The s suffix keeps the zeros inside the literal.
const std::string kSampleRecord = "\2\0\0\0N\0"
                                  "\5\1\0\0\6\0\0\0\3\0\0\0\4\0\0\0\x56\x34\x12\0\2\0\0\0"
                                  "\0\1\x09\0\0\0\xE2\xFF\xFF\xFF"
                                  "\3\0\0\0Fo\0\5\0\0\0a\r\nb\0"s;

// The signature has 19 characters and a zero, hence 0x14. With its length and the count the header
// takes 28 bytes, and the count starts at byte 24.
std::string fileHeader(char count) {
    return "\x14\0\0\0KORVANE_WATERMARK_1\0"s + count + "\0\0\0"s;
}

} // namespace

TEST_CASE("a watermark is thirteen registry values, named by its index") {
    writeWaterMarksToRegistry(listOf({{}, kSample}));

    const CRegKey key = CRegKey::open(kKey);
    const std::pair<const char*, DWORD> defaults[] = {
        {"0-PageWidth", 1224}, {"0-PageHeight", 792}, {"0-CharHeight", 72}, {"0-Margin", 36},
        {"0-Color", 0xA0A0FF}, {"0-Unit", 0},         {"0-Fill", 1},        {"0-SameScale", 1},
        {"0-Mode", 0},         {"0-Angle", 0},        {"1-Angle", -30},
    };
    for (const auto& [name, value] : defaults)
        CHECK(key.readDword(name) == value);
    CHECK(key.readString("0-Name") == "");
    CHECK(key.readString("0-Font") == "Arial");
    CHECK(key.readString("1-Text") == "a\r\nb");

    WaterMarkList list = listOf({{.Name = "replaced"}});
    readWaterMarksFromRegistry(list);
    REQUIRE(list.getCount() == 2);
    CHECK(settingsOf(*list.getAt(1)) == kSample);
    CHECK_FALSE(list.getAt(1)->isOutlineEmpty());
}

TEST_CASE("the registry list ends at the first incomplete entry, which a long text is not") {
    const CString longText = std::string(3000, ' ');
    writeWaterMarksToRegistry(
        listOf({{.Name = "a", .Text = longText}, {.Name = "b"}, {.Name = "c"}, {.Name = "d"}}));
    const CRegKey key = CRegKey::openForWriting(kKey);
    // The low byte of 0x100 is 0, so a flag cut down to one byte would read as false.
    key.writeDword("1-Fill", 0x100);
    // doctest runs the whole case again for each subcase, so one run damages one value of entry 2,
    // and d is dropped with c although it is complete.
    SUBCASE("missing") {
        key.deleteValue("2-Text");
    }
    SUBCASE("of the wrong type") {
        key.writeString("2-Margin", "36");
    }

    WaterMarkList list;
    readWaterMarksFromRegistry(list);
    REQUIRE(namesOf(list) == CStringArray{"a", "b"});
    CHECK(list.getAt(0)->Text == longText);
    CHECK(list.getAt(1)->Fill);
}

TEST_CASE("a text longer than the editor takes is damage, in a file as in the registry") {
    // Blanks are the characters whose outlines cost nothing.
    const CString longest = CString(std::string(kMaxWaterMarkText - 1, ' ')) + "W";
    // Entry a has exactly kMaxWaterMarkText characters and b one more; c is intact but comes after
    // the damage.
    const WaterMarkList stored =
        listOf({{.Name = "a", .Text = longest}, {.Name = "b", .Text = longest + "W"}, {.Name = "c"}});
    const TempFolder folder;
    const CString path = folder.path("a.wmk");
    REQUIRE(writeWaterMarksToFile(stored, path));
    writeWaterMarksToRegistry(stored);

    WaterMarkList list;
    CHECK_FALSE(readWaterMarksFromFile(list, path));
    CHECK(namesOf(list) == CStringArray{"a"});
    CHECK(list.getAt(0)->Text == longest);
    readWaterMarksFromRegistry(list);
    CHECK(namesOf(list) == CStringArray{"a"});
    CHECK(list.getAt(0)->Text == longest);
}

TEST_CASE("saving to the registry leaves nothing of a longer list, and no key for an empty one") {
    writeWaterMarksToRegistry(listOf({{}, {}}));
    writeWaterMarksToRegistry(listOf({{}}));
    CHECK_FALSE(CRegKey::open(kKey).hasValue("1-Name"));
    writeWaterMarksToRegistry({});
    CHECK_FALSE(CRegKey::open(kKey));
}

TEST_CASE("a watermark file is written and read byte for byte, also when it is read-only") {
    const TempFolder folder;
    // The old content is longer than the 28 + 2 * 56 = 140 bytes to come, so leftovers at the end
    // would show.
    const CString path = folder.write("set.wmk", std::string(500, 'x'));
    REQUIRE(writeWaterMarksToFile(listOf({kSample, kSample}), path));
    CHECK(fileContents(path) == fileHeader(2) + kSampleRecord + kSampleRecord);

    SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
    WaterMarkList list;
    REQUIRE(readWaterMarksFromFile(list, path));
    REQUIRE(list.getCount() == 2);
    CHECK(settingsOf(*list.getAt(1)) == kSample);
    CHECK_FALSE(list.getAt(1)->isOutlineEmpty());
}

TEST_CASE("a save that fails says so and keeps the existing file") {
    const TempFolder folder;
    const CString path = folder.write("set.wmk", "old");
    CFile inUse;
    REQUIRE(inUse.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    CHECK_FALSE(writeWaterMarksToFile(listOf({kSample}), path));
    inUse.Close();
    // The file is no longer held open, so what makes this save fail is the empty stream.
    CHECK_FALSE(CMemoryStream().saveFile(path));
    CHECK(fileContents(path) == "old");
}

TEST_CASE("reading a damaged watermark file replaces the list by its whole records") {
    const TempFolder folder;
    const auto check = [&](const std::string& bytes, bool succeeds, int kept) {
        WaterMarkList list = listOf({{}, {}, {}});
        CAPTURE(bytes.size());
        CHECK(readWaterMarksFromFile(list, folder.write("set.wmk", bytes)) == succeeds);
        CHECK(list.getCount() == kept);
    };
    const std::string one = fileHeader(2) + kSampleRecord, two = one + kSampleRecord;
    // Every possible cut is tried. The first record is whole from byte 84 on, so from there one
    // watermark is kept.
    for (size_t length = 0; length < two.size(); ++length)
        check(two.substr(0, length), false, length >= one.size());
    check(two + "trailing", true, 2);
    check(fileHeader(0), true, 0);
    check(std::string(two).replace(4, 7, "korvane"), false, 0);
    // A count that is far too high still keeps both records, but the missing third makes the read
    // fail.
    check(std::string(two).replace(24, 4, "\xFF\xFF\xFF\xFF"), false, 2);
    check(std::string(two).replace(one.size(), 4, "\xFF\xFF\xFF\xFF"), false, 1);
    // A length of 0 leaves no room even for the final zero, so it counts as damage. The old name
    // goes out with its length, so the next field still follows directly.
    check(std::string(two).replace(one.size(), 6, "\0\0\0\0"s), false, 1);
}

TEST_CASE("a stream grows as it is written, and a short read changes nothing") {
    const TempFolder folder;
    CMemoryStream stream(2, 1);
    CHECK(stream.writeString("growing") == 8);
    // This length and the three letters after it form a string without a final zero, which has to
    // be readable as well.
    CHECK(stream.writeUInt32(3) == 4);
    for (const BYTE byte : {'a', 'b', 'c', '\7'})
        CHECK(stream.writeByte(byte) == 1);
    REQUIRE(stream.saveFile(folder.path("stream")));
    REQUIRE(stream.loadFile(folder.path("stream")));

    CString text;
    CHECK(stream.readString(text));
    CHECK(text == "growing");
    CHECK(stream.readString(text));
    CHECK(text == "abc");
    uint32_t number = 99;
    // One byte is left. Neither failed read may use it up, though the failed string read empties
    // its target.
    CHECK(stream.readUInt32(number) == 0);
    CHECK(number == 99);
    CHECK_FALSE(stream.readString(text));
    CHECK(text.IsEmpty());
    BYTE last = 0;
    CHECK(stream.readByte(last) == 1);
    CHECK(last == 7);

    CHECK_FALSE(stream.loadFile(folder.path("missing")));
    CHECK(stream.isEmpty());
}

TEST_CASE("assigning a watermark copies its settings and not its outline") {
    WaterMarkList list = listOf({kSample});
    REQUIRE(list.getAt(0)->buildOutline());
    CWaterMark copy;
    copy = *list.getAt(0);
    CHECK(settingsOf(copy) == kSample);
    CHECK(copy.isOutlineEmpty());
}
