#include "watermark/outline_font.h"

#include <algorithm>

namespace {

constexpr int kMinWidth = 2;

/// The identity with 1/65536 added to each entry. The fraction is a FIXED's first member.
constexpr MAT2 kNearIdentity = {{1, 1}, {1, 0}, {1, 0}, {1, 1}};

CFont createFont(const FontDescription& font) {
    if (!font.faceName)
        return {};
    LOGFONTA logical{};
    logical.lfHeight = font.height;
    logical.lfWidth = std::max(font.width, kMinWidth);
    logical.lfWeight = font.bold ? FW_BOLD : FW_DONTCARE;
    logical.lfItalic = font.italic;
    logical.lfUnderline = font.underline;
    logical.lfCharSet = DEFAULT_CHARSET;
    fx::copyText(logical.lfFaceName, LF_FACESIZE, font.faceName);
    return CFont(logical);
}

} // namespace

COutlineFont::COutlineFont(const FontDescription& description)
    : m_font(createFont(description)), m_selection(m_dc.Select(m_font)) {}

std::vector<BYTE> COutlineFont::nativeOutline(UINT code, GLYPHMETRICS& metrics) const {
    const auto query = [&](DWORD size, void* data) {
        return GetGlyphOutlineA(m_dc, code, GGO_NATIVE, &metrics, size, data, &kNearIdentity);
    };
    const DWORD size = m_selection ? query(0, nullptr) : GDI_ERROR;
    if (size == 0 || size == GDI_ERROR)
        return {};
    std::vector<BYTE> data(size);
    if (query(size, data.data()) == GDI_ERROR)
        return {};
    return data;
}
