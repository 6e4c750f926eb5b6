#include <tqui/search_paths.h>

#include "settings/indexed_list.h"
#include "settings/search_path_list.h"

#include <tqio/tqio.h>

namespace {

/// Other applications read this key too, so its spelling has to stay.
constexpr const char* kKey = "Software\\Korvane\\Common\\SearhPath";
constexpr int kMaxFolders = 1000;
constexpr int kMaxFolderLength = 511;

const ListLayout& folderLayout() {
    // A folder stored to be expanded is used expanded, and stays stored as it was.
    static const ListField fields[] = {{.prefix = "Dir",
                                        .suffix = "",
                                        .kind = ListField::Kind::text,
                                        .maxLength = kMaxFolderLength,
                                        .expands = true}};
    static const ListLayout layout{fields, -1, kMaxFolders};
    return layout;
}

} // namespace

namespace TqUI {

CSearchPaths::CSearchPaths() = default;
CSearchPaths::~CSearchPaths() = default;
CSearchPaths& CSearchPaths::operator=(const CSearchPaths&) = default;

CStringArray& CSearchPaths::getPaths() {
    return g_searchPathList;
}

void CSearchPaths::readFromRegistry() {
    g_searchPathList.clear();
    for (const ListEntry& entry : readIndexedList(CRegKey::open(kKey), folderLayout()))
        g_searchPathList.push_back(std::get<CString>(entry[0]));
    g_savedSearchPaths.remember(g_searchPathList);
    setToDwgDirect();
}

void CSearchPaths::writeToRegistry() {
    // A list that was never read is not ours to clear while it stays empty.
    g_savedSearchPaths.rememberUnlessKnown({});
    g_savedSearchPaths.save(g_searchPathList, [](const CStringArray& folders) {
        std::vector<ListEntry> entries;
        for (const CString& folder : folders)
            entries.push_back({folder});
        SharedKey key(kKey);
        return writeIndexedList(key, folderLayout(), entries);
    });
}

void CSearchPaths::setToDwgDirect() {
    CString joined;
    for (const CString& folder : g_searchPathList) {
        if (!joined.IsEmpty())
            joined += ';';
        joined += folder;
    }
    // An empty list takes back the folders that TqIO has from it, and leaves a host's own alone.
    if (!joined.IsEmpty() || g_tqioHasOurFolders)
        DWG_SetSearchDirectories(joined);
    g_tqioHasOurFolders = !joined.IsEmpty();
}

} // namespace TqUI
