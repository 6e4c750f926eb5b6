/*
 * Writes values and subkeys under one sample key and reads them back, expecting a refusal wherever
 * type, size or key does not fit. The first two tests need that key to be absent when they start,
 * so nothing created by another test may remain.
 */
#include "support/test.h"

#include <fx/registry.h>

#include <cmath>

TEST_CASE("a registry value reads only as its own type and size") {
    REQUIRE_FALSE(CRegKey::open("Software\\Sample"));
    const CRegKey key = CRegKey::create("Software\\Sample");
    const CString longText = std::string(5000, 'x');
    key.writeDword("dword", 7);
    key.writeDouble("double", 2.5);
    key.writeFloat("float", 1.5F);
    key.writeString("text", longText);

    CHECK(key.readDword("dword") == 7U);
    CHECK(key.readDouble("double") == 2.5);
    CHECK(key.readFloat("float") == 1.5F);
    CHECK(key.readString("text") == longText);
    // One character under the length: the text is refused, not cut.
    CHECK_FALSE(key.readString("text", 4999));
    // A DWORD and a float are both four bytes, so size alone cannot tell them apart.
    CHECK_FALSE(key.readFloat("dword"));
    CHECK_FALSE(key.readDword("float"));
    CHECK_FALSE(key.readDouble("float"));
    CHECK_FALSE(key.readString("dword"));
    CHECK_FALSE(key.readDword("missing"));

    for (const float unusable : {INFINITY, -INFINITY, NAN}) {
        // The names held 2.5 and 1.5, so a write that was merely skipped would leave them
        // readable.
        key.writeDouble("double", unusable);
        key.writeFloat("float", unusable);
        CHECK_FALSE(key.readDouble("double"));
        CHECK_FALSE(key.readFloat("float"));
    }
}

TEST_CASE("a key that did not open reads and writes nothing") {
    const CRegKey key = CRegKey::openForWriting("Software\\Sample");
    CHECK_FALSE(key);
    CHECK_FALSE(key.writeDword("value", 1));
    CHECK_FALSE(key.readDword("value"));
    CHECK(key.subkeyNames().empty());
}

TEST_CASE("deleteSubkey deletes one tree, and nothing for an empty name") {
    CRegKey::create("Software\\Sample\\a\\deep");
    CRegKey::create("Software\\Sample\\b");
    const CRegKey key = CRegKey::openForWriting("Software\\Sample");
    // An empty name can mean the key itself in the registry API, and its whole tree would then go.
    CHECK_FALSE(key.deleteSubkey(""));
    CHECK(key.deleteSubkey("a"));
    CHECK(key.subkeyNames() == CStringArray{"b"});
}
