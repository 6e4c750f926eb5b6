#pragma once

#include "containers/grow_array.h"
#include "printing/custom_paper.h"

/// The custom paper sizes followed by the built-in ones.
class PaperSizeStore : fx::NonCopyable {
public:
    /// Reads the custom sizes from their file; there are none when it cannot be read.
    PaperSizeStore();

    int getCount() const { return m_index.getSize(); }
    /// Null or 0 for an index outside the list.
    const char* getNameAt(int index) const;
    double getWidthAt(int index) const;
    double getHeightAt(int index) const;
    int getUnitAt(int index) const;

    /// Replaces the caller's list with a copy of the custom sizes.
    void getCustomSizes(CustomPaperList& papers) const;
    /// Replaces the custom sizes in memory, and leaves the file alone.
    void setCustomSizes(const CustomPaperList& papers);
    /// Writes the file, creating its folder. After a failure an existing file is as it was.
    [[nodiscard]] bool saveCustomSizes() const;
    /// Saves the user's edit of the custom sizes by the rule of shared_store.h: nothing while they are as
    /// they were read or last saved; otherwise the file is read again and the edit applied to it, so that
    /// what another application added meanwhile stays. The custom sizes are then those of the file. False
    /// when the file could not be written; an existing one is then as it was.
    [[nodiscard]] bool saveEditedSizes(const CustomPaperList& edited);

    static CString customSizesPath();

private:
    void fillBuiltIn();
    void addBuiltIn(const char* name, double width, double height, int unit);
    bool loadCustomSizes();
    void rebuildIndex();
    const CustomPaper* paperAt(int index) const;

    CustomPaperList m_customSizes;
    CustomPaperList m_builtInSizes;
    /// Points into the two lists, so it is rebuilt after every change of them.
    CGrowArray<const CustomPaper*> m_index;
};

extern PaperSizeStore g_paperSizeStore;
