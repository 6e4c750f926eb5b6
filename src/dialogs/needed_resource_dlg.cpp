#include "controls/dialog_texts.h"
#include "resources/drawing_info_ids.h"

#include <tqui/drawing_dialogs.h>

#include <fx/dialog.h>
#include <tqio/tqio.h>

namespace {

constexpr ListColumn kColumns[] = {{"NR_FileName", "File Name", 465}};

constexpr DialogText kTexts[] = {
    {kCaption, "NR_Caption", "There are some files the program can not find"},
    {IDCANCEL, "BatchClose", "&Close"},
};

/// The names stay TqIO's. None when there is no room for them, or when TqIO's two answers disagree.
std::vector<const wchar_t*> missingFiles() {
    const int count = getNeededResource(0, nullptr);
    if (count <= 0)
        return {};
    try {
        std::vector<const wchar_t*> names(count);
        if (getNeededResource(0, names.data()) != count)
            names.clear();
        return names;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

/// Lists the files that TqIO could not find.
class CNeededResourceDlg : public CDialog {
    DECLARE_DYNAMIC(CNeededResourceDlg, CDialog)

    explicit CNeededResourceDlg(CWnd* parent = nullptr) : CDialog(IDD_NEEDED_RESOURCE, parent) {}

protected:
    void DoDataExchange(CDataExchange& exchange) override {
        DDX_Control(exchange, IDC_NEEDED_RESOURCE_LIST, m_list);
    }
    bool OnInitDialog() override;

private:
    CListCtrl m_list;
};

bool CNeededResourceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.AddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    insertColumns(m_list, kColumns);
    applyTexts(*this, kTexts);
    for (const wchar_t* name : missingFiles())
        m_list.AppendItem(CString(tq_U2A(name)));
    return true;
}

} // namespace

void showNeededResource() {
    CNeededResourceDlg().DoModal();
}
