#include <fx/common_dialogs.h>

#include <fx/global_memory.h>

#include <cderr.h>
#include <dlgs.h>
#include <shlobj.h>

namespace {

constexpr size_t kPathBufferSize = 4096;
/// WM_GETISHELLBROWSER, which the system's headers do not define. The answer is not reference-counted.
constexpr UINT kGetShellBrowser = WM_USER + 7;

COLORREF g_customColors[16];

int answer(BOOL confirmed) {
    return confirmed ? IDOK : IDCANCEL;
}

/// The system's form of a filter: each field ended by a NUL, and one more NUL after the last.
std::string nulSeparated(const CString& filter) {
    std::string fields;
    for (const CString& field : filter.Split("|"))
        fields.append(field.View()).push_back('\0');
    return fields;
}

CString bareExtension(const CString& extension) {
    const size_t start = extension.View().find_first_not_of("*.");
    return start == std::string_view::npos ? CString() : extension.Mid(static_cast<int>(start));
}

struct ReleaseInterface {
    void operator()(IUnknown* object) const { object->Release(); }
};
using InterfaceOwner = std::unique_ptr<IUnknown, ReleaseInterface>;

/// The path of the first selected entry in the browser's list; empty when there is none.
CStringW selectedPath(IShellBrowser& browser) {
    IShellView* view = nullptr;
    if (FAILED(browser.QueryActiveShellView(&view)))
        return {};
    const InterfaceOwner viewOwner(view);
    IDataObject* selection = nullptr;
    if (FAILED(view->GetItemObject(SVGIO_SELECTION, IID_PPV_ARGS(&selection))))
        return {};
    const InterfaceOwner selectionOwner(selection);

    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM files;
    if (FAILED(selection->GetData(&format, &files)))
        return {};
    wchar_t path[MAX_PATH] = {};
    DragQueryFileW(static_cast<HDROP>(files.hGlobal), 0, path, MAX_PATH);
    ReleaseStgMedium(&files);
    return path;
}

} // namespace

CFileDialog::CFileDialog(Mode mode, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent, HINSTANCE module)
    : CDialog(0, parent, module), m_mode(mode), m_defaultExtension(bareExtension(defaultExtension)),
      m_filter(nulSeparated(filter)), m_path(kPathBufferSize) {
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hInstance = module;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrFile = m_path.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_path.size());
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.lpstrDefExt = defaultExtension ? m_defaultExtension.GetString() : nullptr;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    m_ofn.lpfnHook = HookProc;
    SetFileName(fileName);
}

void CFileDialog::SetTemplate(UINT templateId) {
    m_templateId = templateId;
    m_ofn.lpTemplateName = MAKEINTRESOURCEA(templateId);
    m_ofn.Flags |= OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
}

int CFileDialog::DoModal() {
    m_ofn.hwndOwner = fx::modalOwner(m_parent);
    return RunModal([this] {
        const auto show = m_mode == Mode::open ? GetOpenFileNameA : GetSaveFileNameA;
        if (show(&m_ofn))
            return IDOK;
        if (CommDlgExtendedError() != FNERR_INVALIDFILENAME)
            return IDCANCEL;
        // Windows shows no dialog at all for an offered name that is none, such as a folder with its
        // backslash.
        SetFileName("");
        return answer(show(&m_ofn));
    });
}

void CFileDialog::PostCancel() {
    if (m_hWnd)
        ::PostMessageA(GetFrame(), WM_COMMAND, IDCANCEL, 0);
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG)
        return FALSE;
    auto& self = *reinterpret_cast<CFileDialog*>(reinterpret_cast<const OPENFILENAMEA*>(lParam)->lCustData);
    return self.SubclassWindow(window) && Dispatch(window, message, wParam, lParam);
}

bool CFileDialog::OnNotify(NMHDR& header, LRESULT& result) {
    switch (header.code) {
    case CDN_INITDONE:
        OnInitDone();
        return true;
    case CDN_TYPECHANGE:
        m_ofn.nFilterIndex = reinterpret_cast<const OFNOTIFYA&>(header).lpOFN->nFilterIndex;
        OnTypeChange();
        return true;
    case CDN_FILEOK:
        result = !OnFileNameOK();
        SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
        return true;
    default:
        return CDialog::OnNotify(header, result);
    }
}

CString CFileDialog::QueryText(UINT message) const {
    std::vector<char> text(kPathBufferSize);
    const LRESULT size =
        ::SendMessageA(GetFrame(), message, text.size() - 1, reinterpret_cast<LPARAM>(text.data()));
    return size > 0 ? text.data() : "";
}

CString CFileDialog::GetPathName() const {
    return m_hWnd ? QueryText(CDM_GETFILEPATH) : CString(m_path.data());
}

CString CFileDialog::GetFileName() const {
    return QueryText(CDM_GETSPEC);
}

void CFileDialog::SetFileName(const char* name) {
    if (!m_hWnd) {
        fx::copyText(m_path.data(), m_path.size(), name);
        return;
    }
    // Windows takes edt1 for the name box even where that is a combo box; Wine does not.
    const int nameBox = ::GetDlgItem(GetFrame(), cmb13) ? cmb13 : edt1;
    ::SendMessageA(GetFrame(), CDM_SETCONTROLTEXT, nameBox, reinterpret_cast<LPARAM>(name));
}

bool CFileDialog::IsFolderSelected() const {
    auto* browser = reinterpret_cast<IShellBrowser*>(::SendMessageA(GetFrame(), kGetShellBrowser, 0, 0));
    const DWORD attributes =
        browser ? GetFileAttributesW(selectedPath(*browser).c_str()) : INVALID_FILE_ATTRIBUTES;
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_DIRECTORY;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_parent(parent) {
    m_cc.lStructSize = sizeof m_cc;
    m_cc.rgbResult = initial;
    m_cc.lpCustColors = g_customColors;
    m_cc.Flags = flags | CC_RGBINIT;
}

int CColorDialog::DoModal() {
    m_cc.hwndOwner = fx::modalOwner(m_parent);
    return answer(ChooseColorA(&m_cc));
}

CPrintDialog::CPrintDialog(bool setupOnly, DWORD flags, CWnd* parent) : m_parent(parent) {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = flags | (setupOnly ? PD_PRINTSETUP : 0);
}

int CPrintDialog::DoModal() {
    m_pd.hwndOwner = fx::modalOwner(m_parent);
    return answer(PrintDlgA(&m_pd));
}

bool CPrintDialog::GetDefaults() {
    FreeDeviceMemory();
    m_pd.hwndOwner = nullptr;
    m_pd.Flags |= PD_RETURNDEFAULT;
    return PrintDlgA(&m_pd);
}

void CPrintDialog::FreeDeviceMemory() {
    const CGlobalMemory mode(std::exchange(m_pd.hDevMode, nullptr));
    const CGlobalMemory names(std::exchange(m_pd.hDevNames, nullptr));
}

CString CPrintDialog::GetDeviceName() const {
    // Not the device mode's name, which is cut at 31 characters.
    const CGlobalLock<const DEVNAMES> names(m_pd.hDevNames);
    return names ? reinterpret_cast<const char*>(names.Get()) + names->wDeviceOffset : "";
}

COwnedDC CPrintDialog::CreatePrinterDC() const {
    const CString device = GetDeviceName();
    const CGlobalLock<const DEVMODEA> mode(m_pd.hDevMode);
    return COwnedDC(device.IsEmpty() ? nullptr : CreateDCA(nullptr, device, nullptr, mode.Get()));
}
