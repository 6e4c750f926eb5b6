#include <fx/dialog.h>

#include <fx/resource.h>

#include <cstring>

namespace {

constexpr int kNotCreated = -1;

/// Takes a NUL-terminated text off the front.
CString takeText(std::string_view& data) {
    const std::string_view text = data.substr(0, data.find('\0'));
    data.remove_prefix(std::min(text.size() + 1, data.size()));
    return CString(text);
}

} // namespace

const fx::MessageMap& CDialog::GetMessageMap() const {
    static const fx::MessageMap map{
        CWnd::GetMessageMap(),
        {
            fx::onMessage<&CDialog::HandleInitDialog>(WM_INITDIALOG),
            fx::onCommand<&CDialog::OnOK>(IDOK),
            fx::onCommand<&CDialog::OnCancel>(IDCANCEL),
        },
    };
    return map;
}

int CDialog::DoModal() {
    if (m_hWnd)
        return kNotCreated;
    return RunModal([this] {
        const HWND owner = fx::modalOwner(m_parent);
        AttachNextWindow();
        return static_cast<int>(
            DialogBoxA(m_module, MAKEINTRESOURCEA(m_templateId), owner, PassiveDialogProc));
    });
}

bool CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd)
        return false;
    fx::initCommonControls();
    m_templateId = templateId;
    AttachNextWindow();
    const HWND window = CreateDialogA(m_module, MAKEINTRESOURCEA(templateId),
                                      parent ? parent->GetSafeHwnd() : nullptr, PassiveDialogProc);
    CancelAttachNextWindow();
    return window != nullptr;
}

void CDialog::AbortModal() {
    EndDialog(kNotCreated);
}

void CDialog::GotoDlgCtrl(int id) {
    ::SendMessageA(GetAncestor(m_hWnd, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(id)),
                   TRUE);
}

bool CDialog::HandleInitDialog() {
    FillComboBoxes();
    return OnInitDialog();
}

void CDialog::FillComboBoxes() {
    const auto bytes = fx::resourceBytes(m_module, MAKEINTRESOURCEA(m_templateId), "COMBOLISTS");
    if (!bytes)
        return;
    std::string_view lists(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    for (WORD id; lists.size() > sizeof id;) {
        std::memcpy(&id, lists.data(), sizeof id);
        lists.remove_prefix(sizeof id);
        for (CString item; !(item = takeText(lists)).IsEmpty();)
            SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.GetString()));
    }
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData())
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
