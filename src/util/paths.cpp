#include "util/paths.h"

#include <algorithm>

namespace {

int directoryStart(const CString& path) {
    return path.Find(':', 1) == 1 ? 2 : 0;
}

int nameStart(const CString& path) {
    return std::max(path.FindLastOf("\\/") + 1, directoryStart(path));
}

int extensionStart(const CString& path) {
    const int dot = path.FindLastOf(".");
    return dot >= nameStart(path) ? dot : path.GetLength();
}

} // namespace

CString getFileDrive(const CString& path) {
    return path.Left(directoryStart(path));
}

CString getFileDir(const CString& path) {
    return getFileDriveDir(path).Mid(directoryStart(path));
}

CString getFileDriveDir(const CString& path) {
    return path.Left(nameStart(path));
}

CString getFileNameWithExt(const CString& path) {
    return path.Mid(nameStart(path));
}

CString getFileBaseName(const CString& path) {
    return path.Left(extensionStart(path)).Mid(nameStart(path));
}

CString getFileExt(const CString& path) {
    return path.Mid(extensionStart(path));
}

CString changeFileExt(const CString& path, const CString& extension) {
    return path.Left(extensionStart(path)) + extension;
}

void appendFileNameSuffix(CString& path, const CString& suffix) {
    path = changeFileExt(path, "-" + suffix + getFileExt(path));
}

CString withTrailingBackslash(const CString& folder) {
    return folder.EndsWith('\\') ? folder : folder + '\\';
}
