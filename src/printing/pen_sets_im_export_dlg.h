#pragma once

#include <fx/controls.h>
#include <fx/dialog.h>

/// Asks for a file, and for the pen sets to write to it or to read from it.
class CPenSetsImExportDlg : public CDialog {
public:
    enum class Mode { importing, exporting };

    explicit CPenSetsImExportDlg(Mode mode, CWnd* parent = nullptr);

    /// The sets to choose from; an import offers those of the chosen file instead.
    CStringArray m_offeredNames;

    // After OK.
    CString m_path;
    CStringArray m_chosenNames;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnBrowse();
    void offer(const CStringArray& names);
    void offerSetsOfFile();
    void selectAll();
    void updateOk();
    bool isExport() const { return m_mode == Mode::exporting; }

    CListBox m_list;
    Mode m_mode;
};
