#pragma once

#include <thread>

namespace kavora {

// Reads the desktop's font configuration on a second thread while the main thread starts the
// application and connects to the display. It is the longest single step before the first window
// can be measured, and nothing else in that time needs it. wait() must be called before anything
// measures text: a second reader would start over instead of waiting.
class FontConfigWarmUp {
public:
    using Init = int (*)();

    // Starts reading with fontconfig's FcInit, when the process has fontconfig loaded (through Qt);
    // otherwise does nothing.
    FontConfigWarmUp();
    // Starts `init` on the second thread; none when it is null.
    explicit FontConfigWarmUp(Init init);
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Returns once the configuration is read; at once when nothing was started or it is done.
    void wait();

    // fontconfig's FcInit as this process has it loaded, or null.
    static Init loadedFcInit();

private:
    std::thread reader;
};

} // namespace kavora
