#include <tqui/search_paths.h>

#include "settings/search_path_list.h"

#include <fx/registry.h>
#include <tqio/tqio.h>

#include <algorithm>

namespace {

/// Other applications read this key too, so its spelling has to stay.
constexpr const char* kKey = "Software\\Korvane\\Common\\SearhPath";
constexpr size_t kMaxFolders = 1000;
constexpr int kMaxFolderLength = 511;

CString valueName(size_t index) {
    return "Dir" + std::to_string(index);
}

struct StoredFolder {
    CString path;
    /// REG_SZ or REG_EXPAND_SZ, which a folder keeps when it moves to another index.
    DWORD type;
};

/// The folders up to the first value that cannot be read. What lies beyond is not ours to change.
std::vector<StoredFolder> readStoredFolders(const CRegKey& key) {
    std::vector<StoredFolder> folders;
    for (size_t i = 0; i < kMaxFolders; ++i) {
        const CString name = valueName(i);
        const auto path = key.readString(name, kMaxFolderLength);
        if (!path)
            break;
        folders.push_back({*path, key.valueType(name).value_or(REG_SZ)});
    }
    return folders;
}

DWORD typeOfStored(const std::vector<StoredFolder>& stored, const CString& path) {
    const auto same = std::ranges::find(stored, path, &StoredFolder::path);
    return same == stored.end() ? REG_SZ : same->type;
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
    for (StoredFolder& folder : readStoredFolders(CRegKey::open(kKey)))
        g_searchPathList.push_back(std::move(folder.path));
    g_savedSearchPaths = g_searchPathList;
    setToDwgDirect();
}

void CSearchPaths::writeToRegistry() {
    if (g_searchPathList == g_savedSearchPaths)
        return;
    const CStringArray& folders = g_searchPathList;
    const std::vector<StoredFolder> stored = readStoredFolders(CRegKey::open(kKey));
    std::vector<size_t> changed;
    for (size_t i = 0; i < folders.size(); ++i)
        if (i >= stored.size() || stored[i].path != folders[i])
            changed.push_back(i);
    if (changed.empty() && stored.size() <= folders.size()) {
        g_savedSearchPaths = folders;
        return;
    }

    const CRegKey key = CRegKey::create(kKey);
    if (!key)
        return;
    for (size_t i = folders.size(); i < stored.size(); ++i)
        key.deleteValue(valueName(i));
    for (const size_t i : changed)
        key.writeString(valueName(i), folders[i], typeOfStored(stored, folders[i]));
    g_savedSearchPaths = folders;
}

void CSearchPaths::setToDwgDirect() {
    CString joined;
    for (const CString& folder : g_searchPathList) {
        if (!joined.IsEmpty())
            joined += ';';
        joined += folder;
    }
    if (!joined.IsEmpty())
        DWG_SetSearchDirectories(joined);
}

} // namespace TqUI
