/*
 * Checks how the list of search paths is read from and written to numbered registry values.
 * Reading fills the global list and passes it to a fake TqIO, which records what it was given.
 */
#include <tqui/search_paths.h>

#include "support/fake_tqio.h"
#include "support/test.h"

#include <fx/registry.h>

using TqUI::g_searchPaths;

namespace {

CRegKey storedPaths() {
    return CRegKey::create("Software\\Korvane\\Common\\SearhPath");
}

} // namespace

TEST_CASE("The stored search paths replace the list and go to TqIO, up to the first that cannot be read") {
    const CRegKey key = storedPaths();
    key.writeString("Dir0", "C:\\a");
    key.writeString("Dir1", "C:\\b");
    key.writeString("Dir3", "C:\\d");
    // The test body runs anew for each subcase. Dir2 is absent, too long or a number in turn, and
    // Dir3 must be ignored every time, though it is valid.
    SUBCASE("missing") {}
    SUBCASE("too long") {
        key.writeString("Dir2", std::string(512, 'c'));
    }
    SUBCASE("no text") {
        key.writeDword("Dir2", 1);
    }

    g_searchPaths.getPaths() = {"C:\\old"};
    g_searchPaths.readFromRegistry();
    CHECK(g_searchPaths.getPaths() == CStringArray{"C:\\a", "C:\\b"});
    CHECK(fakeTqIO().searchDirectories == "C:\\a;C:\\b");
}

TEST_CASE("Without stored search paths the list is emptied and TqIO keeps its own") {
    g_searchPaths.getPaths() = {"C:\\old"};
    g_searchPaths.readFromRegistry();
    CHECK(g_searchPaths.getPaths().empty());
    // Passing on an empty list would have wiped the directories that TqIO already has.
    CHECK(fakeTqIO().calls.empty());
}

TEST_CASE("Writing a shorter list of search paths deletes the old tail up to its first gap") {
    const CRegKey key = storedPaths();
    for (const char* name : {"Dir0", "Dir1", "Dir2", "Dir4"})
        key.writeString(name, "C:\\old");
    // Dir0 is overwritten, then Dir1 and Dir2 are deleted. The missing Dir3 ends the deletion, so
    // Dir4 stays.
    g_searchPaths.getPaths() = {"C:\\new"};
    g_searchPaths.writeToRegistry();
    CHECK(key.readString("Dir0") == CString("C:\\new"));
    CHECK_FALSE(key.hasValue("Dir1"));
    CHECK_FALSE(key.hasValue("Dir2"));
    CHECK(key.hasValue("Dir4"));
}

TEST_CASE("At most 1000 search paths are read, each of up to 511 characters") {
    g_searchPaths.getPaths().assign(1001, std::string(511, 'x'));
    g_searchPaths.writeToRegistry();
    g_searchPaths.readFromRegistry();
    // The size also proves the length limit: if 511 characters were too many, reading would stop
    // at the first entry.
    CHECK(g_searchPaths.getPaths().size() == 1000);
}
