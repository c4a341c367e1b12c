#pragma once

#include "app/Form.h"

#include <QPointF>
#include <QSize>

#include <functional>

namespace kavora {

class PictureBox;

// The session window: each marked sub-tattva's symbol alone on a black screen for the chosen
// duration, then the question whether to go on.
class frmFullScreen : public Form {
    Q_OBJECT
public:
    frmFullScreen(Forms &forms, Services &services);

    // picFullScreen's design size in twips: its layout, and the centring whatever picture it shows.
    static constexpr int pictureWidth = 2055;
    static constexpr int pictureHeight = 1695;

    // Where the load places picFullScreen, in twips of the client area, for a whole screen of
    // `screenPixels`: its design size centred by the screen's size, in single precision.
    static QPointF centredPlacement(QSize screenPixels);

    PictureBox *picFullScreen = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void buildLayout();
    // Returns once `seconds` have passed on the clock, dispatching window events meanwhile, or at
    // once when the window goes. The picture is drawn as the clock starts, once the window is on
    // screen; `meanwhile` runs during the wait, once the picture is surely shown.
    void WaitSeconds(qint16 seconds, const std::function<void()> &meanwhile = {});
    // A window just shown is given time, a second at most, to be put on screen.
    void waitUntilExposed();
};

} // namespace kavora
