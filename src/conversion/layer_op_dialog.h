#pragma once

#include "conversion/layer_options.h"
#include "settings/shared_store.h"

#include <fx/common_controls.h>
#include <fx/controls.h>
#include <fx/dialog.h>

#include <memory>

/// Edits the stored layer rules, one row a rule, and stores them on OK.
class CLayerOpDialog : public CDialog {
    DECLARE_DYNAMIC(CLayerOpDialog, CDialog)

    explicit CLayerOpDialog(CWnd* parent = nullptr);

    /// Hands over the rules that the dialog has read or, after OK, stored.
    std::unique_ptr<LayerOptions> takeOptions() { return std::move(m_options); }

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnAdd();
    void OnRemove();
    void OnClear();
    void OnBeginLabelEdit(const NMLVDISPINFOA& edit);
    void OnEndLabelEdit(const NMLVDISPINFOA& edit);
    void OnEditAgain(WPARAM row, LPARAM);

    int appendRow(const LayerOptionItem& rule);
    void editRow(int row);
    void deleteRow(int row);
    bool isUsedByAnotherRow(const CString& pattern, int row) const;
    /// Tells why a row's new text is not accepted, and lets the user try again.
    void refuse(int row, const CString& message);
    void updateButtons();

    std::unique_ptr<LayerOptions> m_options;
    /// The rules as they were read.
    SharedState<LayerOptions> m_stored;
    CButton m_useForEach;
    CListCtrl m_rules;
    /// From the refusal of a text until its row is being edited again.
    bool m_refusing = false;
    bool m_cancelled = false;
};
