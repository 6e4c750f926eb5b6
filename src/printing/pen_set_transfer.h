// Moving pen sets between the registry and pen-set files, for the editor. Failures are told to the user.
#pragma once

#include <fx/string.h>

/// Writes the sets as they are stored. After a failure an existing file is as it was.
void exportPenSets(const CString& path, const CStringArray& names);

/// Stores those of the sets that can be read, asking before it replaces one. Which set is current, the shared
/// pens and the minimum width stay as they are. False, with no message and nothing changed, when the file
/// does not open.
bool importPenSets(const CString& path, const CStringArray& names);
