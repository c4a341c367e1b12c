#pragma once

#include "app/Form.h"

class QPushButton;

namespace kavora {

class Label;
class PictureBox;

// The About window: the program, the full-branding offer and two links to the vendor's site. Shown
// modal; "&OK" or the close box unloads it.
class frmAbout : public Form {
    Q_OBJECT
public:
    frmAbout(Forms &forms, Services &services);

    void cmdOK_Click();
    void Label5_Click();
    void lblHomePage_Click();

    QPushButton *cmdOK = nullptr;
    Label *Label5 = nullptr;
    Label *lblHomePage = nullptr;
    PictureBox *picIcon = nullptr;

protected:
private:
    void buildLayout();
};

} // namespace kavora
