#include "dialogs/linetype_headers.h"

std::vector<LinetypeHeader> parseLinetypeHeaders(const CStringArray& lines) {
    std::vector<LinetypeHeader> headers;
    CStringArray fields; // Those of the header that awaits its pattern.
    for (const CString& line : lines) {
        const CString text = CString(line).TrimLeft();
        if (text.IsEmpty() || text.View().starts_with(';'))
            continue;
        const bool isPattern = line.View().starts_with('A') || line.View().starts_with('a');
        if (isPattern && !fields.empty())
            headers.push_back({fields[0], fields.size() > 1 ? fields[1] : CString()});
        fields = text.View().starts_with('*') ? text.Mid(1).Split(",") : CStringArray();
    }
    return headers;
}
