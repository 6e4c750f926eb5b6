// What the library hands to the system when it opens, looks for, creates or deletes a file or a folder.
#pragma once

#include "support/import_stand_in.h"

#include <fx/string.h>

#include <list>

/// While it lives, records the path of every call that opens a file, starts a search of a folder, asks for
/// the attributes of an entry, creates a folder or deletes a file, and that the test program or one of the
/// library's DLLs makes, in the order of the calls. An 8-bit path is recorded as the code page gives it in
/// UTF-16.
class FileCallRecorder : fx::NonCopyable {
public:
    struct Call {
        /// Such as "CreateFileW".
        CString function;
        CStringW path;
    };

    FileCallRecorder();

    std::vector<Call> calls() const;
    std::vector<CStringW> paths() const;

private:
    std::list<ImportStandIn> m_standIns;
};
