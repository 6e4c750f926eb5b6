#include "support/scratch_paper_sizes.h"

#include "support/temp_folder.h"

#include <fx/file.h>

#include <shlobj.h>

namespace {

CString createSharedFolder() {
    char appData[MAX_PATH];
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData)))
        throw CFileException("cannot find the application-data folder");
    const CString folder = CString(appData) + "\\KORVANE\\Common";
    SHCreateDirectoryExA(nullptr, folder, nullptr);
    return folder;
}

bool exists(const char* path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

void deleteEvenIfReadOnly(const char* path) {
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path);
}

} // namespace

ScratchPaperSizes::ScratchPaperSizes()
    : m_path(createSharedFolder() + "\\expagesizes.ini"), m_keptPath(m_path + ".kept") {
    // A kept file that is already there is the machine's own, left by a run that crashed.
    if (exists(m_keptPath))
        deleteEvenIfReadOnly(m_path);
    else if (exists(m_path) && !MoveFileA(m_path, m_keptPath))
        throw CFileException("cannot move " + m_path);
}

ScratchPaperSizes::~ScratchPaperSizes() {
    deleteEvenIfReadOnly(m_path);
    MoveFileA(m_keptPath, m_path);
}

void ScratchPaperSizes::write(std::string_view bytes) const {
    writeFile(m_path, bytes);
}
