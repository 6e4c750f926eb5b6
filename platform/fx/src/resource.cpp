#include <fx/resource.h>

std::optional<std::span<const BYTE>> fx::resourceBytes(HINSTANCE module, const char* name, const char* type) {
    const HRSRC resource = FindResourceA(module, name, type);
    const void* data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!data)
        return std::nullopt;
    return std::span(static_cast<const BYTE*>(data), SizeofResource(module, resource));
}
