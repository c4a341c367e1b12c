#include "app/FontConfigWarmUp.h"

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

namespace kavora {

FontConfigWarmUp::FontConfigWarmUp() : FontConfigWarmUp(loadedFcInit()) {}

FontConfigWarmUp::FontConfigWarmUp(Init init)
{
    if (!init)
        return;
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
