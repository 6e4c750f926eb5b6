/*
 * Converts text between narrow and wide characters, with null as empty text; each result lasts
 * until the next conversion in the same direction.
 */
#include <fx/string.h>
#include <tqio/tqio.h>

const wchar_t* tq_A2U(const char* text) {
    static CStringW result;
    result = fx::toWide(text ? text : "");
    return result.c_str();
}

const char* tq_U2A(const wchar_t* text) {
    static CString result;
    result = fx::toAnsi(text ? text : L"");
    return result;
}

const char* g_U2A(const wchar_t* text) {
    return tq_U2A(text);
}
