#pragma once

#include "tests/fakes/TestApp.h"
#include "windows/Controls.h"
#include "windows/frmDisplay.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QPushButton>

#include <initializer_list>

namespace kavora::test {

// Chooses a tattva, marks rows and a duration position in the selection window, then presses
// "Proceed": the card is on screen afterwards.
inline frmDisplay &proceedTo(TestApp &app, int tattva, std::initializer_list<int> rows, int duration = 0)
{
    frmMain &main = app.forms.Main();
    main.setTattwaListIndex(tattva);
    for (int row : rows)
        main.lstSubTattwaElement->setMarked(row, true);
    main.cmbTimeDuration->setCurrentIndex(duration);
    main.cmdNext->click();
    QCoreApplication::processEvents();
    return app.forms.Display();
}

inline bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && !b.isNull() && a.toImage() == b.toImage();
}

} // namespace kavora::test
