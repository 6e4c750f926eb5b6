#include "controls/dialog_result.h"
#include "resources/prompts_ids.h"

#include <tqui/library.h>

#include <fx/dialog.h>

namespace {

class CAboutUI : public CDialog {
    DECLARE_DYNAMIC(CAboutUI, CDialog)

    CAboutUI() : CDialog(IDD_ABOUT) {}
};

} // namespace

int showAbout() {
    return resultCode(CAboutUI().DoModal());
}
