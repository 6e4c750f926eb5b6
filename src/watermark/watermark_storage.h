// The stored forms of a list of watermarks: the registry list and the ".wmk" exchange file. The readers
// replace the list, also when they fail, and build the outline of each watermark that they keep.
#pragma once

#include "watermark/watermark.h"

using WaterMarkList = CLinkedList<CWaterMark>;

/// The list ends before the first index that lacks a value.
void readWaterMarksFromRegistry(WaterMarkList& list);
/// Makes the stored list read as this one, by the rule of indexed_list.h. A key that is emptied is removed.
/// False when a value could not be written.
bool writeWaterMarksToRegistry(const WaterMarkList& list);

/// False for a file that is unreadable, foreign or cut short; the whole records before the cut are kept.
bool readWaterMarksFromFile(WaterMarkList& list, const char* path);
/// False leaves an existing file as it was.
bool writeWaterMarksToFile(const WaterMarkList& list, const char* path);
