// Reading and writing a file in one piece.
#pragma once

#include <fx/api.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The bytes of a file, read while others may not write to it. Nothing when it cannot be opened, gives fewer
/// bytes than its length, or does not fit into memory.
std::optional<std::vector<BYTE>> readWholeFile(const char* path);
std::optional<std::vector<BYTE>> readWholeFile(const wchar_t* path);

/// Creates or replaces a file by writing beside it and renaming, so that nobody ever sees a part of it. A
/// path of any length will do, in the plain or the extended form. False, also for a read-only file, means
/// that the old file is as it was and nothing was left behind.
[[nodiscard]] bool replaceFile(const char* path, std::span<const BYTE> contents);
[[nodiscard]] bool replaceFile(const wchar_t* path, std::span<const BYTE> contents);

/// The bytes of an 8-bit or UTF-16 text, without a terminator.
inline std::span<const BYTE> bytesOf(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}
inline std::span<const BYTE> bytesOf(std::wstring_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(wchar_t)};
}

inline std::string_view textOf(std::span<const BYTE> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
