#include "util/byte_reader.h"

#include "support/test.h"

TEST_CASE("CByteReader reads little-endian values at any alignment, and never past the end") {
    const BYTE bytes[] = {'a', 'b', 0, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 'x', 'y', 'z'};
    CByteReader reader(bytes);
    CHECK(reader.readZeroTerminated() == CString("ab"));
    int16_t small = 0;
    uint32_t large = 0;
    CHECK(reader.read(small, large));

    CHECK_FALSE(reader.read(small, large));
    CHECK_FALSE(reader.read<uint32_t>());
    CHECK_FALSE(reader.readZeroTerminated());
    CHECK_FALSE(reader.readBytes(4));
    CHECK_FALSE(reader.skip(SIZE_MAX));
    CHECK(small == -2);
    CHECK(large == 0x12345678);
    CHECK(reader.position() == 9);

    CHECK(reader.read<char>() == 'x');
    CHECK(reader.readBytes(2).value().back() == 'z');
    CHECK(reader.atEnd());
}
