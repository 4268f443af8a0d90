/*
 * Reads a named RCDATA resource from the executable and copies it into a string.
 */
#include "layout_resource.h"

#include "wide_text.h"

#include <windows.h>

namespace forms::win32 {

std::optional<std::string> storedLayout(const std::string &name)
{
    const HMODULE module = GetModuleHandleW(nullptr);
    const std::wstring resourceName = wideFromUtf8(name);
    HRSRC found = FindResourceW(module, resourceName.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found)
        return std::nullopt;
    HGLOBAL loaded = LoadResource(module, found);
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return std::nullopt;
    // The bytes are copied by the resource's size, so embedded zero bytes are kept and no
    // terminator is needed.
    return std::string(static_cast<const char *>(bytes), SizeofResource(module, found));
}

} // namespace forms::win32
