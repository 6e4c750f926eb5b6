// The folders in which TqIO looks for the fonts, external references and images that drawings refer to.
#pragma once

#include <tqui/api.h>

#include <fx/wnd.h>

namespace TqUI {

/// Access to the one list of the process: every instance works on the same folders. The list is stored in the
/// part of the registry that all Korvane applications share. No operation reports a failure.
class TQUI_API CSearchPaths {
public:
    CSearchPaths();
    CSearchPaths(const CSearchPaths&) = default;
    ~CSearchPaths();
    CSearchPaths& operator=(const CSearchPaths& other);

    /// The folders in order, to read or to edit. TqIO learns of an edit through setToDwgDirect.
    CStringArray& getPaths();

    /// Replaces the list by the stored one, of at most 1000 folders, and hands it to TqIO. A folder stored to
    /// be expanded is listed expanded.
    void readFromRegistry();
    /// Stores the list, unless it is as it was last read or written. Only the folders that changed are
    /// written, each folder keeps the form and type it was stored with, and nothing stored behind the list's
    /// end reads as part of it; a stored value that cannot be read is kept unless the list now reaches it.
    void writeToRegistry();

    /// Hands the list to TqIO. An empty list takes back the folders that TqIO last had from it, and leaves
    /// alone those that the host gave TqIO itself.
    void setToDwgDirect();
};

extern TQUI_API CSearchPaths g_searchPaths;

} // namespace TqUI

/// Posted, with wParam 1, once the folders have been handed to TqIO and saved with the replacement fonts.
constexpr UINT WM_SEARCH_PATHS_CHANGED = 0x80C8;

/// Lets the user edit the folders and the fonts that stand in for missing ones. OK and Apply put both into
/// effect, save them and post WM_SEARCH_PATHS_CHANGED to `notifyWindow`; when that is null, there is no Apply
/// button. Answers kOk or kCancelled. Cancelling does not undo what Apply did.
TQUI_FUNCTION int showSearchManager(CWnd* notifyWindow);
