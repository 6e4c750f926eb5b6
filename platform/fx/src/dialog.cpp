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
        const bool ownerWasEnabled = owner && !::EnableWindow(owner, FALSE);
        m_result.reset();
        if (CreateFromTemplate(owner))
            RunMessageLoop();
        // Before the dialog goes, or another program's window would be activated in place of the owner.
        if (ownerWasEnabled)
            ::EnableWindow(owner, TRUE);
        DestroyWindow();
        return m_result.value_or(kNotCreated);
    });
}

/// Not DialogBox's loop, which under Wine restores a dialog that has maximised itself.
void CDialog::RunMessageLoop() {
    if (!m_result)
        ShowWindow(SW_SHOW);
    for (MSG message; m_hWnd && !m_result;) {
        if (GetMessageA(&message, nullptr, 0, 0) <= 0)
            return PostQuitMessage(static_cast<int>(message.wParam)); // For the loops outside this one.
        if (!IsDialogMessageA(m_hWnd, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

void CDialog::EndDialog(int result) {
    m_result = result;
    ::EndDialog(m_hWnd, result); // Hides the window, and wakes the loop.
}

bool CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd)
        return false;
    m_templateId = templateId;
    return CreateFromTemplate(parent ? parent->GetSafeHwnd() : nullptr);
}

bool CDialog::CreateFromTemplate(HWND parent) {
    fx::initCommonControls();
    AttachNextWindow();
    const HWND window = CreateDialogA(m_module, MAKEINTRESOURCEA(m_templateId), parent, PassiveDialogProc);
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
