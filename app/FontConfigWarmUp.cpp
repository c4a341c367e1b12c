#include "app/FontConfigWarmUp.h"

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kavora {

FontConfigWarmUp::FontConfigWarmUp() : FontConfigWarmUp(loadedFcInit()) {}

FontConfigWarmUp::FontConfigWarmUp(Init init)
{
    if (!init)
        return;
#if defined(__GLIBC__)
    // The configuration is read once and kept for the life of the program: in the heap every other
    // thread uses, not in a pool of the reading thread's own, which would stay with its leftovers.
    mallopt(M_ARENA_MAX, 1);
#endif
    reader = std::thread([init] { init(); });
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (reader.joinable())
        reader.join();
}

FontConfigWarmUp::Init FontConfigWarmUp::loadedFcInit()
{
#if __has_include(<dlfcn.h>) && defined(RTLD_DEFAULT)
    // Qt's GUI library brings fontconfig in where it uses it; looked up rather than linked, the
    // program needs fontconfig neither to build nor where Qt does without it.
    return reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
#else
    return nullptr;
#endif
}

} // namespace kavora
