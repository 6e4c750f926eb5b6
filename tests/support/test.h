// What every test file includes: doctest, and how it prints our types.
#pragma once

#include <fx/geometry.h>
#include <fx/string.h>

#include <doctest/doctest.h>

#include <optional>
#include <vector>

/// Runs the tests that the command line selects. Each starts with an empty registry and a call of `reset`,
/// which puts back whatever else the tests of the program share.
int runTests(int argc, char** argv, void (*reset)());

const char* currentTestName();

namespace doctest {

template <>
struct StringMaker<CString> {
    static String convert(const CString& text) { return ('"' + std::string(text.View()) + '"').c_str(); }
};

template <>
struct StringMaker<CPoint> {
    static String convert(CPoint point) {
        return CString::Format("(%ld, %ld)", point.x, point.y).GetString();
    }
};

template <>
struct StringMaker<CSize> {
    static String convert(CSize size) { return CString::Format("%ld x %ld", size.cx, size.cy).GetString(); }
};

template <>
struct StringMaker<CRect> {
    static String convert(const CRect& rect) {
        return toString(rect.TopLeft()) + " " + toString(rect.Size());
    }
};

template <class T>
struct StringMaker<std::optional<T>> {
    static String convert(const std::optional<T>& value) { return value ? toString(*value) : "nothing"; }
};

template <class T>
struct StringMaker<std::vector<T>> {
    static String convert(const std::vector<T>& values) {
        String text = "{";
        for (const T& value : values)
            text += (text.size() > 1 ? String(", ") : String()) + toString(value);
        return text + "}";
    }
};

} // namespace doctest
