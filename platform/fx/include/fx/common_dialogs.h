// The system's file, colour and printer dialogs. DoModal answers IDOK or IDCANCEL.
#pragma once

#include <fx/dialog.h>

#include <commdlg.h>

/// The open or save dialog. A plain one has the system's newest look. With OFN_ENABLEHOOK or a template it
/// has the explorer look, and this object is attached to the child dialog that the system places inside it.
class FX_API CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog, CDialog)

    enum class Mode { open, save };

    /// The extension may be given as "ext", ".ext" or "*.ext"; the filter is "Name|*.ext|Name|*.ext||". All
    /// three texts may be null.
    CFileDialog(Mode mode, const char* defaultExtension, const char* fileName, DWORD flags,
                const char* filter, CWnd* parent = nullptr, HINSTANCE module = AfxGetResourceHandle());

    int DoModal() override;

    /// The chosen path; while a hooked dialog is open, that of the current selection.
    CString GetPathName() const;
    /// While a hooked dialog is open: the text of its name box.
    CString GetFileName() const;
    /// Before DoModal the name offered; while a hooked dialog is open, the text of its name box.
    void SetFileName(const char* name);
    /// While a hooked dialog is open: whether a folder is selected in its list. The name box, and with it
    /// GetPathName, may then still hold the file that was selected before.
    bool IsFolderSelected() const;

    OPENFILENAMEA m_ofn{};

protected:
    /// Adds a child template to the dialog, and hooks it.
    void SetTemplate(UINT templateId);
    /// The system's dialog, of which this window is a child.
    HWND GetFrame() const { return GetParent(m_hWnd); }
    /// Ends the system's dialog as its Cancel button does, once the current message has been handled.
    void PostCancel();

    /// The system's dialog is complete.
    virtual void OnInitDone() {}
    /// m_ofn.nFilterIndex holds the new type.
    virtual void OnTypeChange() {}
    /// The user confirmed a name; false keeps the dialog open.
    virtual bool OnFileNameOK() { return true; }

    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnOK() override {}
    void OnCancel() override {}
    void AbortModal() override { PostCancel(); }

private:
    static UINT_PTR CALLBACK HookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    CString QueryText(UINT message) const;

    Mode m_mode;
    CString m_defaultExtension;
    std::string m_filter;
    std::vector<char> m_path;
};

class FX_API CColorDialog : fx::NonCopyable {
public:
    /// The custom colours are shared by all dialogs unless m_cc is pointed at others.
    explicit CColorDialog(COLORREF initial, DWORD flags = 0, CWnd* parent = nullptr);

    int DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLORA m_cc{};

private:
    CWnd* m_parent;
};

/// The print or print-setup dialog. Between runs it holds the chosen printer and its settings.
class FX_API CPrintDialog : fx::NonCopyable {
public:
    static constexpr DWORD kDefaultFlags =
        PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION;

    explicit CPrintDialog(bool setupOnly, DWORD flags = kDefaultFlags, CWnd* parent = nullptr);
    ~CPrintDialog() { FreeDeviceMemory(); }

    int DoModal();
    /// Takes the default printer without showing anything, and leaves PD_RETURNDEFAULT set.
    bool GetDefaults();
    /// Forgets the printer.
    void FreeDeviceMemory();

    /// Empty without a printer.
    CString GetDeviceName() const;
    /// A context for the printer with its current settings; null without one.
    COwnedDC CreatePrinterDC() const;

    PRINTDLGA m_pd{};

private:
    CWnd* m_parent;
};
