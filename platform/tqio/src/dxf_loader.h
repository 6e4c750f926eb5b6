#pragma once

#include "dxf_reader.h"
#include "model.h"

namespace tqio {

/// Builds a model from the records of a DXF file. Throws FormatError for a damaged value.
class DxfLoader {
public:
    /// Takes the next record of the file; those that the model has no place for are skipped.
    void add(std::string_view section, const DxfRecord& record);

    Model finish() &&;

private:
    struct LayoutEntry {
        CString name;
        std::string blockHandle;
    };

    void addVariable(const DxfRecord& record);
    void addTableEntry(const DxfRecord& record);
    void addEntity(const CStringW& block, const DxfRecord& record);

    /// The index of a name, which is added when the tables do not define it.
    size_t layerNamed(std::string_view name);
    size_t linetypeNamed(std::string_view name);

    /// From the file's code page.
    CStringW decodeWide(std::string_view text) const;
    CString decode(std::string_view text) const { return fx::toAnsi(decodeWide(text)); }
    /// What a name is compared by: case does not count, and characters that our code page lacks do.
    CStringW keyOf(std::string_view name) const;
    bool isInherited(std::string_view linetype) const;

    Model m_model;
    UINT m_codePage = CP_ACP;
    bool m_paperSpaceIsCurrent = false;
    int m_objectCount = 0;

    /// Names are held as their keys.
    std::map<CStringW, size_t> m_layerIndices{{L"0", 0}};
    std::map<CStringW, size_t> m_linetypeIndices{{L"CONTINUOUS", 0}};
    std::map<CStringW, std::vector<Entity>> m_blocks;
    CStringW m_currentBlock;
    std::map<std::string, CStringW> m_blocksByHandle;
    /// The paper-space layouts by tab order.
    std::multimap<int, LayoutEntry> m_layouts;
};

} // namespace tqio
