// A stand-in for the system's iconv_open, linked into a test program: it cannot open the code
// page, as on a system that lacks it, and opens every other conversion as the system does.
#include <dlfcn.h>
#include <iconv.h>

#include <cerrno>
#include <cstring>

extern "C" iconv_t iconv_open(const char *to, const char *from)
{
    if (std::strcmp(to, "CP932") == 0 || std::strcmp(from, "CP932") == 0) {
        errno = EINVAL;
        return reinterpret_cast<iconv_t>(-1);
    }
    using Open = iconv_t (*)(const char *, const char *);
    static const auto systemOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "iconv_open"));
    return systemOpen(to, from);
}
