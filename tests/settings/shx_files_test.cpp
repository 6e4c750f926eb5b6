/*
 * Builds small font files byte by byte and checks which of them count as text fonts, then how
 * folders of them are listed. shapeFile and unicodeFile make the two layouts around a first
 * definition, which information supplies. The defaults give a valid font, so a case changes just
 * the value it is about.
 */
#include "settings/shx_files.h"

#include "support/temp_folder.h"
#include "support/test.h"

namespace {

// Two bytes, low one first; higher bits are dropped, which lets unicodeFile write a 32-bit count
// as two words.
std::string word(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// The zero byte is appended as a character, because inside the literal it would end the string.
std::string information(BYTE above = 21, BYTE below = 7, BYTE modes = 2) {
    return std::string("Name") + '\0' + char(above) + char(below) + char(modes);
}

std::string shapeFile(const std::string& firstDefinition, int shapeCount = 3, int firstShape = 0) {
    // An index entry takes 4 bytes, and the first one's number is already written as firstShape: 3
    // shapes leave 4 * 3 - 2 = 10 bytes. Counts of 0 and below would give a negative length, hence
    // the max.
    const std::string restOfIndex(std::max(4 * shapeCount - 2, 0), '\0');
    return std::string(28, 's') + word(shapeCount) + word(firstShape) + restOfIndex + firstDefinition;
}

std::string unicodeFile(const std::string& firstDefinition, int shapeCount = 3) {
    return std::string(25, 's') + word(shapeCount) + word(shapeCount >> 16) + word(0x0101) + firstDefinition;
}

CStringArray sorted(CStringArray names) {
    std::ranges::sort(names);
    return names;
}

} // namespace

TEST_CASE("isShxTextFont wants sound font information in either layout") {
    // The heights 200 and 100 would be negative as signed bytes. A count of 0x8000 is negative
    // when read as 16 bits. The big font's low word is a plausible 8, so it takes the high word,
    // 1, to refuse it.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"shape font", shapeFile(information()), true},
        {"longest index", shapeFile(information(), INT16_MAX), true},
        {"heights are unsigned", shapeFile(information(200, 100, 0)), true},
        {"as deep as high", shapeFile(information(7, 7)), true},
        {"deeper than high", shapeFile(information(7, 8)), false},
        {"no height", shapeFile(information(0, 0)), false},
        {"unknown modes", shapeFile(information(21, 7, 3)), false},
        {"shapes only", shapeFile(information(), 3, 130), false},
        {"no shapes", shapeFile(information(), 0), false},
        {"negative count", shapeFile(information(), -1), false},
        {"Unicode font", unicodeFile(information()), true},
        {"Unicode, no height", unicodeFile(information(0, 0)), false},
        {"Unicode, no shapes", unicodeFile(information(), 0), false},
        {"Unicode, negative count", unicodeFile(information(), 0x8000), false},
        {"big font", unicodeFile(information(), 0x10008), false},
    };
    const TempFolder folder;
    for (const auto& [name, bytes, expected] : cases) {
        const CString path = folder.write(name, bytes);
        CAPTURE(path);
        CHECK(isShxTextFont(path) == expected);
    }
    CHECK_FALSE(isShxTextFont(folder.path("missing")));
}

TEST_CASE("A font that is cut anywhere is no text font") {
    const TempFolder folder;
    // The last length tried lacks a single byte, the modes, and even that must be noticed.
    for (const std::string& font : {shapeFile(information()), unicodeFile(information())})
        for (size_t length = 0; length < font.size(); ++length)
            CHECK_FALSE(isShxTextFont(folder.write("cut.shx", font.substr(0, length))));
}

TEST_CASE("listShxFiles appends paths, or the titles of one kind once each") {
    const TempFolder first, second;
    const CString text = first.write("txt.shx", shapeFile(information()));
    const CString shapes = first.write("Shapes.SHX", shapeFile(information(), 3, 130));
    first.write("readme.txt", shapeFile(information()));
    // The title differs from the first in case alone, so it must not be listed a second time.
    const CString textAgain = second.write("TXT.shx", unicodeFile(information()));
    REQUIRE(CreateDirectoryA(second.path("folder.shx"), nullptr));
    // With this attribute added, the folder's attributes no longer equal FILE_ATTRIBUTE_DIRECTORY;
    // a lister has to test the bit to leave it out.
    SetFileAttributesA(second.path("folder.shx"), FILE_ATTRIBUTE_ARCHIVE);

    const auto list = [&](int kind) {
        CStringArray names;
        // The calls share one array, so titles have to be unique across folders too. The missing
        // folder must add nothing and leave the names in place.
        listShxFiles(first.path(), names, kind);
        listShxFiles(second.path(""), names, kind);
        listShxFiles(second.path("missing"), names, kind);
        // The file system promises no order, so both sides of a comparison are sorted.
        return sorted(names);
    };
    CHECK(list(kShxPaths) == sorted({text, shapes, textAgain}));
    CHECK(list(-1) == list(kShxPaths));
    CHECK(list(kShxTextFontTitles) == CStringArray{"txt"});
    CHECK(list(kShxOtherTitles) == CStringArray{"Shapes"});
    CHECK(list(3).empty());
}
