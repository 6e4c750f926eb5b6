#pragma once

#include "controls/edit_ex.h"
#include "controls/static_ex.h"
#include "printing/pen_table.h"

#include <fx/common_controls.h>

/// The pen-set editor. It works on a copy of the pens of the set that the shared table holds, or of the set
/// stored as current while the table holds none. The shared pens follow that copy whenever a set is chosen or
/// saved; Cancel does not take that back.
class CPenWidthDlg : public CDialog {
public:
    explicit CPenWidthDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnSetChanged();
    void OnNewSet();
    void OnDeleteSet();
    void OnListItemChanging();
    void OnListItemChanged(const NMLISTVIEW& change);
    void OnWidthKillFocus();
    void OnDestColor();
    void OnUnitChanged();
    void OnReset();
    void OnExport();
    void OnImport();
    void OnDestroy();

    void setTexts();
    void fillList();
    void showDestination(int row);
    void showDestinationSwatch();
    void showSelectedPen();
    void enablePenControls(bool enable);

    /// Lists the stored sets and selects the one being edited.
    void listSets();
    /// Makes it the set being edited, adding it to the list unless it is there.
    void selectSet(const CString& name);
    void loadSet();
    void saveSet();
    void askSaveIfModified();
    void importCtb(const CString& path);

    void chooseUnit(bool millimetres);
    /// Between inches and the chosen unit.
    double inUnit(double inches) const;
    CString widthText(double inches) const;
    double toInches(double width) const;
    /// In inches: the width shown while the user leaves the text alone, else the number that the text begins
    /// with, or 0.
    double readMinWidth() const;

    CStaticEx m_colorSwatch;
    CStaticEx m_destSwatch;
    CComboBox m_sets;
    CEditEx m_widthEdit;
    CEditEx m_minWidthEdit;
    CListCtrl m_list;
    CImageList m_images;

    PenTable m_pens{};
    /// In inches.
    double m_minWidth = 0;
    CString m_setName;
    short m_destColorIndex = -1;
    /// The row that was last selected alone, or -1.
    int m_selectedRow = -1;
    bool m_millimetres = false;
    /// Whether the pens changed since they were loaded or saved.
    bool m_modified = false;
    /// Set while the width edit loses the focus to a message box or to the end of the dialog.
    bool m_ignoreWidthEdit = false;
};
