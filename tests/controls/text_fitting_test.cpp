#include "controls/text_fitting.h"
#include "resources/controls_ids.h"
#include "support/layout_check.h"
#include "support/test.h"

#include <fx/dialog.h>

namespace {

constexpr char kSentence[] = "A sentence that is much longer than the room that its control was given";

/// The template's dialog, on the screen.
struct LongTexts {
    LongTexts() {
        parent.CreateEx(0, "Static", "", 0, {}, nullptr);
        REQUIRE(dialog.Create(IDD_LONG_TEXTS, &parent));
    }
    ~LongTexts() { dialog.DestroyWindow(); }

    CRect rectOf(int id) const {
        CRect rect;
        ::GetWindowRect(dialog.GetDlgItem(id), &rect);
        return dialog.ScreenToClient(rect);
    }

    CWnd parent;
    CDialog dialog{IDD_LONG_TEXTS};
};

} // namespace

TEST_CASE("texts too long for their controls take the room beside or below them, at any DPI") {
    LongTexts d;
    for (const int id : {IDC_TALL_LABEL, IDC_LINE_LABEL, IDC_BOX, IDC_BOX_IN_GROUP})
        d.dialog.SetDlgItemText(id, kSentence);
    const CRect lineLabel = d.rectOf(IDC_LINE_LABEL);

    fitTexts(d.dialog);

    // The tall label wraps. The label of one line stays as it was, and the boxes reach their neighbours.
    const CString cut = CString(" \"") + kSentence + "\" is cut off";
    CHECK(layoutFaults(d.dialog) == CStringArray{"102" + cut, "103" + cut, "106" + cut});
    CHECK(d.rectOf(IDC_LINE_LABEL) == lineLabel);
    const CRect box = d.rectOf(IDC_BOX);
    const int button = d.rectOf(IDC_BUTTON).left;
    CHECK(box.right < button);
    CHECK(box.right > button - 10);
    const CRect boxInGroup = d.rectOf(IDC_BOX_IN_GROUP);
    const int group = d.rectOf(IDC_GROUP).right;
    CHECK(boxInGroup.right < group);
    CHECK(boxInGroup.right > group - 10);
}

TEST_CASE("a box takes no more room than its text needs, at any DPI") {
    LongTexts d;
    d.dialog.SetDlgItemText(IDC_BOX, "Box");
    d.dialog.SetDlgItemText(IDC_BOX_IN_GROUP, "A longer box");
    const CRect box = d.rectOf(IDC_BOX);
    const CRect boxInGroup = d.rectOf(IDC_BOX_IN_GROUP);

    fitTexts(d.dialog);

    CHECK(layoutFaults(d.dialog) == CStringArray{});
    CHECK(d.rectOf(IDC_BOX) == box);
    const CRect widened = d.rectOf(IDC_BOX_IN_GROUP);
    CHECK(widened.Width() > boxInGroup.Width());
    CHECK(widened.right < d.rectOf(IDC_GROUP).right - 10);
}

TEST_CASE("a group's caption is drawn whole, clear of its frame, and fitting it twice changes nothing") {
    for (const char* caption : {"Security Options", "Papierformat", "PDF information", "Watermark"}) {
        CAPTURE(caption);
        LongTexts d;
        d.dialog.SetDlgItemText(IDC_GROUP, caption);

        fitTexts(d.dialog);
        const CString fitted = d.dialog.GetDlgItemText(IDC_GROUP);
        fitTexts(d.dialog);

        CHECK(layoutFaults(d.dialog) == CStringArray{});
        CHECK(d.dialog.GetDlgItemText(IDC_GROUP) == fitted);
        CHECK(CString(fitted).Trim() == caption);
    }
}
