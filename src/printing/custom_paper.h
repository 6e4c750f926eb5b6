#pragma once

#include <fx/string.h>
#include <tqui/linked_list.h>
#include <tqui/paper_sizes.h>

constexpr int kMaxPaperNameChars = 100;
/// What separates the fields of the paper sizes file, and so cannot be part of a name.
constexpr std::string_view kPaperFieldSeparators = "=|";

/// One paper size. Its width and height are in its unit, a TqUI::PaperUnit.
class CustomPaper {
public:
    CustomPaper() = default;
    CustomPaper(const char* name, double width, double height, int unit)
        : m_width(width), m_height(height), m_unit(unit) {
        setName(name);
    }

    const CString& getName() const { return m_name; }
    double getWidth() const { return m_width; }
    double getHeight() const { return m_height; }
    int getUnit() const { return m_unit; }

    /// Keeps what fits kMaxPaperNameChars bytes, less the separators in it.
    void setName(const char* name) {
        const CStringArray pieces = CString(name).Truncated(kMaxPaperNameChars).Split(kPaperFieldSeparators);
        m_name.Empty();
        for (const CString& piece : pieces)
            m_name += piece;
    }
    void setWidth(double width) { m_width = width; }
    void setHeight(double height) { m_height = height; }
    void setUnit(int unit) { m_unit = unit; }

    friend bool operator==(const CustomPaper&, const CustomPaper&) = default;

private:
    CString m_name;
    double m_width = 0.0;
    double m_height = 0.0;
    int m_unit = TqUI::kPaperInch;
};

using CustomPaperList = CLinkedList<CustomPaper>;
