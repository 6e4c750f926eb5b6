#include <tqui/search_paths.h>

#include "settings/search_path_list.h"

#include <fx/registry.h>
#include <tqio/tqio.h>

namespace {

/// Other applications read this key too, so its spelling has to stay.
constexpr const char* kKey = "Software\\Korvane\\Common\\SearhPath";
constexpr size_t kMaxFolders = 1000;
constexpr int kMaxFolderLength = 511;

CString valueName(size_t index) {
    return "Dir" + std::to_string(index);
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
    const CRegKey key = CRegKey::open(kKey);
    for (size_t i = 0; i < kMaxFolders; ++i) {
        const auto folder = key.readString(valueName(i), kMaxFolderLength);
        if (!folder)
            break;
        g_searchPathList.push_back(*folder);
    }
    setToDwgDirect();
}

void CSearchPaths::writeToRegistry() {
    const CRegKey key = CRegKey::create(kKey);
    size_t stale = g_searchPathList.size();
    while (key.deleteValue(valueName(stale)))
        ++stale;
    for (size_t i = 0; i < g_searchPathList.size(); ++i)
        key.writeString(valueName(i), g_searchPathList[i]);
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
