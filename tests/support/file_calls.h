// What the library hands to the system when it opens or looks for a file.
#pragma once

#include <fx/string.h>

/// While it lives, records the path of every call that opens a file or starts a search of a folder and that
/// the test program or one of the library's DLLs makes, in the order of the calls. An 8-bit path is recorded
/// as the code page gives it in UTF-16.
class FileCallRecorder : fx::NonCopyable {
public:
    FileCallRecorder();
    ~FileCallRecorder();

    std::vector<CStringW> paths() const;
};
