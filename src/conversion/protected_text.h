// Secrets in a form that only the same user on the same machine can read back.
#pragma once

#include <fx/string.h>

#include <optional>
#include <span>

/// Nothing when the system cannot protect the text.
std::optional<std::vector<BYTE>> protectText(const CString& text);

/// Nothing when the bytes are damaged or were protected by somebody else.
std::optional<CString> unprotectText(std::span<const BYTE> protectedText);
