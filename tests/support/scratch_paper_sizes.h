#pragma once

#include <fx/string.h>

/// While it lives, the machine's own "expagesizes.ini" is kept aside: a test starts without the file, and
/// whatever it leaves there is deleted.
class ScratchPaperSizes : fx::NonCopyable {
public:
    ScratchPaperSizes();
    ~ScratchPaperSizes();

    const CString& path() const { return m_path; }
    void write(std::string_view bytes) const;

private:
    CString m_path;
    CString m_keptPath;
};
