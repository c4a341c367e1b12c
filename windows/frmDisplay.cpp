#include "windows/frmDisplay.h"

#include "app/AppIdentity.h"
#include "app/Forms.h"
#include "app/frmStartup.h"
#include "windows/Controls.h"
#include "windows/frmExit.h"
#include "windows/frmMain.h"

namespace kavora {

frmDisplay::frmDisplay(Forms &forms, Services &services) : Form(forms, services, FormId::Display)
{
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(windowCaption());
    auto *client = new QWidget(this);
    setCentralWidget(client);
    Label **labels[] = {&lblName,     &lblEnglishName, &lblRepresentation, &lblShape,    &lblEnergyType,
                        &lblColor,    &lblTaste,       &lblPrinciple,      &lblChant};
    const char *names[] = {"lblName",  "lblEnglishName", "lblRepresentation", "lblShape",    "lblEnergyType",
                           "lblColor", "lblTaste",       "lblPrinciple",      "lblChant"};
    for (int i = 0; i < 9; ++i) {
        *labels[i] = new Label(client);
        (*labels[i])->setObjectName(QString::fromLatin1(names[i]));
        (*labels[i])->setText(QString::fromLatin1(names[i]));
    }
    picTattwa = new PictureBox(client);
    picTattwa->setObjectName(QStringLiteral("picTattwa"));
}

void frmDisplay::cmdBack_Click()
{
    Unload();
    forms.Main().Show();
    forms.Startup().Hide();
    forms.Exit().Hide();
}

void frmDisplay::cmdExit_Click()
{
    Unload();
}

void frmDisplay::Form_Unload()
{
    forms.Exit().Show();
    forms.Startup().Hide();
}

} // namespace kavora
