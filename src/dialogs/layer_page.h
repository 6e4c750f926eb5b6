#pragma once

#include "controls/static_np.h"

#include <fx/common_controls.h>
#include <fx/property_sheet.h>

#include <cstdint>

class CDrawing;

/// Edits the layers of a drawing. Until OK the edits live in the list alone: a row is the layer of the same
/// index, and the images of its cells are the layer's state and colour (a colour outside the table, which has
/// no image, is the row's data).
class CLayerPage : public CPropertyPage {
    DECLARE_DYNCREATE(CLayerPage, CPropertyPage)

    CLayerPage();

    bool isEditingName() const { return m_nameEdit.HasFocus(); }
    /// Gives the first selected row the name that the name edit holds.
    void renameSelectedLayer();
    void refillLinetypeCombo();

    // For the drawing's callbacks.
    void addLayerRow(int index, const char* name, bool on, int16_t colorIndex, const char* linetype);
    void addLinetype(const char* name) { m_linetypeCombo.AddString(name); }
    /// Both texts have kLayerTextBufferSize bytes.
    void readLayerRow(int row, char* name, bool* on, int16_t* colorIndex, COLORREF* color,
                      char* linetype) const;

    /// To be set before the page is shown.
    CDrawing* m_drawing = nullptr;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnKillActive() override;

private:
    bool isRowOn(int row) const;
    void setRowOn(int row, bool on);
    int16_t rowColor(int row) const;
    void setRowColor(int row, int16_t colorIndex);
    /// False when the row has kept its name.
    bool renameRow(int row, const CString& text);
    /// Applies a name that is being typed, while the selected row is still the one that it is meant for.
    void leaveNameEdit();
    /// Calls `change`, which may touch any number of rows, and brings the page up to date once.
    void changeRows(const std::function<void()>& change);
    void changeSelectedRows(const std::function<void(int row)>& change);
    /// Ends a change of many rows' selection as if the lowest of them had been clicked last.
    void showLastSelectedRow();

    void showRowInFields(int row);
    void setCurrentColor(int16_t colorIndex);
    void updateControlStates();

    void OnItemChanging(const NMLISTVIEW& change);
    void OnItemChanged(const NMLISTVIEW& change);
    void OnListClick(const NMITEMACTIVATE& click);
    void OnEndLabelEdit(const NMLVDISPINFOA& edit);
    void OnSwitch();
    void OnLinetype();
    void OnColor();
    void OnSelectAll();
    void OnInverse();
    void OnDestroy();

    CButton m_onCheck;
    CEdit m_nameEdit;
    CComboBox m_linetypeCombo;
    CListCtrl m_list;
    int16_t m_currentColor = 0;
    CImageList m_images;
    CStaticNP m_colorPatch;

    bool m_changingRows = false;
    bool m_renaming = false;
};
