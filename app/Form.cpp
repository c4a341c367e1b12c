#include "app/Form.h"

#include "app/Forms.h"
#include "resources/pictures/Pictures.h"
#include "windows/ControlTable.h"
#include "windows/WindowSetup.h"

#include <QCloseEvent>

namespace kavora {

Form::Form(Forms &forms, Services &services, FormId id) : forms(forms), services(services), id(id)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::Show()
{
    forms.show(*this);
}

void Form::ShowModal()
{
    forms.showModal(*this);
}

void Form::Hide()
{
    forms.hide(*this);
}

void Form::Unload()
{
    forms.unload(*this);
}

void Form::showEvent(QShowEvent *event)
{
    if (!shownBefore) {
        shownBefore = true;
        if (centreOnFirstShow)
            layout::centreOnScreen(this);
        // The window exists now but is not on screen yet. Given before it existed, the icon would
        // be sent to the window manager twice, all eight sizes each time, slowing the start.
        setWindowIcon(resources::windowIcon());
    }
    QMainWindow::showEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The close box unloads the window; the window model destroys it.
    event->ignore();
    forms.unload(*this);
}

} // namespace kavora
