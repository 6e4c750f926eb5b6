#include "util/file_text.h"

#include "support/temp_folder.h"
#include "support/test.h"
#include "util/whole_file.h"

using namespace std::string_literals;

TEST_CASE("readTextLine skips empty lines and stops just behind a line's terminator") {
    // Every length around the reader's own buffer, both of the gap and of the line.
    for (const size_t length : {1, 254, 255, 256, 257, 1000}) {
        CAPTURE(length);
        const std::string line(length, 'x');
        const std::string text = line + '\r' + std::string(length, '\n') + "b\0"s + line;
        CMemFile file(bytesOf(text));
        CHECK(readTextLine(file) == CString(line));
        CHECK(file.GetPosition() == length + 1);
        CHECK(readTextLine(file) == "b");
        CHECK(readTextLine(file) == CString(line));
        CHECK(readTextLine(file) == "");
        CHECK(file.GetPosition() == text.size());
    }
}

TEST_CASE("readZeroTerminatedString keeps line breaks and empty texts, and ends with the file") {
    const TempFolder folder;
    CFile file;
    REQUIRE(file.Open(folder.write("a", "\na\r\n\0\0rest"s), CFile::modeRead));
    CHECK(readZeroTerminatedString(file) == "\na\r\n");
    CHECK(file.GetPosition() == 5);
    CHECK(readZeroTerminatedString(file) == "");
    CHECK(readZeroTerminatedString(file) == "rest");
}

TEST_CASE("A read error ends the text quietly") {
    CFile notOpen;
    CHECK(readTextLine(notOpen) == "");
    CHECK(readZeroTerminatedString(notOpen) == "");
}
