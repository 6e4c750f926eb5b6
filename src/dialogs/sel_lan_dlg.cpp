/*
 * Finds the language files in m_folder, reads a display name from each, and fills the list box and
 * m_paths side by side, so that a row number is also the index of its path. The registry holds
 * just the file name, by which the row is found again at the next opening. With no file found, OK
 * is disabled.
 */
#include "dialogs/sel_lan_dlg.h"

#include "controls/dialog_texts.h"
#include "resources/language_chooser_ids.h"
#include "settings/registry_root.h"
#include "util/directory_search.h"
#include "util/file_text.h"
#include "util/paths.h"

#include <fx/app.h>
#include <fx/registry.h>

namespace {

constexpr char kFileNameValue[] = "LanguageFileName";
constexpr int kMaxFileNameLength = 511;

constexpr DialogText kTexts[] = {
    {kCaption, "SetLanDlgCaption", "Set Language"},
    kOkText,
    kCancelText,
    {IDC_LANGUAGE_LIST_LABEL, "SetLanLanList", "Language List"},
    {IDC_LANGUAGE_CURRENT_LABEL, "SetLanCurLan", "Current Language"},
};

CString languageKey() {
    return g_registryRoot + "Language";
}

CString currentFileName() {
    // A missing value and an empty one both lead to the default name. Any folder in the stored
    // text is dropped, since the comparison in listLanguages is by file name.
    const CString stored =
        CRegKey::open(languageKey()).readString(kFileNameValue, kMaxFileNameLength).value_or("");
    return stored.IsEmpty() ? "english.lan" : getFileNameWithExt(stored);
}

CStringArray findLanguageFiles(const CString& folder) {
    constexpr DWORD kOrdinary = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_READONLY;
    CStringArray paths;
    for (const auto& entry : CDirectorySearch(folder + "*.lan"))
        if (entry.dwFileAttributes & kOrdinary)
            paths.push_back(folder + entry.cFileName);
    return paths;
}

/// Empty when the file is, or cannot be read.
CString displayName(const CString& path) {
    CFile file;
    return file.Open(path, CFile::modeRead | CFile::shareDenyWrite) ? readTextLine(file) : CString();
}

} // namespace

CSelLanDlg::CSelLanDlg(CWnd* parent)
    : CDialog(IDD_SELECT_LANGUAGE, parent), m_folder(getFileDriveDir(fx::programPath())) {}

const fx::MessageMap& CSelLanDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onControl<&CSelLanDlg::OnSelectionChange>(LBN_SELCHANGE, IDC_LANGUAGE_LIST),
        },
    };
    return map;
}

void CSelLanDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_LANGUAGE_LIST, m_list);
}

bool CSelLanDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CStringArray found = findLanguageFiles(m_folder);
    listLanguages(found);
    EnableDlgItems({IDC_LANGUAGE_LIST_LABEL, IDC_LANGUAGE_CURRENT_LABEL, IDOK}, !found.empty());
    SetDlgItemText(IDC_LANGUAGE_CURRENT, found.empty() ? CString("English") : m_list.GetSelectedText());
    applyTexts(*this, kTexts);
    return true;
}

void CSelLanDlg::listLanguages(const CStringArray& paths) {
    const CString current = currentFileName();
    m_paths.clear();
    for (const CString& path : paths) {
        const CString name = displayName(path);
        // A nameless file must be skipped in both lists. If only the row were left out, every
        // later row would point to the wrong path; for the same reason the list box has to keep
        // the order of insertion.
        if (name.IsEmpty())
            continue;
        m_paths.push_back(path);
        const int row = m_list.AddString(name);
        if (getFileNameWithExt(path).EqualsNoCase(current))
            m_list.SetCurSel(row);
    }
}

void CSelLanDlg::OnSelectionChange() {
    SetDlgItemText(IDC_LANGUAGE_CURRENT, m_list.GetSelectedText());
}

void CSelLanDlg::OnOK() {
    const int row = m_list.GetCurSel();
    // Without a selected row there is no path to store or load, and -1 must not reach m_paths.
    if (row < 0) {
        EndDialog(IDCANCEL);
        return;
    }
    CRegKey::create(languageKey()).writeString(kFileNameValue, getFileNameWithExt(m_paths[row]));
    // Loading needs the full path, while the registry gets the name alone.
    InitLanguageDLL(m_paths[row]);
    EndDialog(IDOK);
}
