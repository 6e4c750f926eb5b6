// Dialogs from templates.
#pragma once

#include <fx/data_exchange.h>

#include <optional>

/// A modal dialog, or a child dialog inside another window.
///
/// The initial lists of a template's combo boxes are a resource of type COMBOLISTS with the template's id.
/// It holds, for each box, the control id and then the NUL-terminated items, ended by an empty one:
///
///     IDD_ROTATE COMBOLISTS { IDC_ANGLE, "45\0", "90\0", "\0" }
class FX_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog, CWnd)

    /// The template is looked for in the module that defines the derived class, whoever creates the window.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE module = AfxGetResourceHandle())
        : m_templateId(templateId), m_parent(parent), m_module(module) {}

    /// Runs the dialog, its owner disabled meanwhile. Returns what it was ended with, or -1 when it could
    /// not be created. An object can be run any number of times.
    virtual int DoModal();
    /// Creates the window without running it; for a child template, inside `parent`.
    bool Create(UINT templateId, CWnd* parent);
    void EndDialog(int result);

    /// Moves the focus as the Tab key would: an edit's text is selected and the default button follows.
    void GotoDlgCtrl(int id);

protected:
    /// Shows the members in the controls. Returning true puts the focus on the first tab stop.
    virtual bool OnInitDialog();
    /// Reads the controls and, when every value is accepted, ends the dialog with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    const fx::MessageMap& GetMessageMap() const override;
    void AbortModal() override;

    /// The dialog procedure of all our dialogs: their messages are handled before they get there.
    static INT_PTR CALLBACK PassiveDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

    UINT m_templateId;
    CWnd* m_parent;
    HINSTANCE m_module;

private:
    bool CreateFromTemplate(HWND parent);
    void RunMessageLoop();
    bool HandleInitDialog();
    void FillComboBoxes();

    /// Set once the dialog has been ended.
    std::optional<int> m_result;
};
