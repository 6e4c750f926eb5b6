#pragma once

#include <fx/string.h>

/// `text` with `argument` in place of "%s". A looked-up text comes from a file and is never safe as a printf
/// format; here no other percent sign, in either of the two, means anything.
inline CString substituteArgument(CString text, const CString& argument) {
    return text.Replace("%s", argument.View());
}
