#pragma once

#include "app/Form.h"

#include "windows/Menus.h"

#include <QHash>

#include <vector>

class QAction;

namespace kavora {

class Label;

// What the selection window and the card window share: the Help and Donate menus, the link to the
// discussion board, the two offers, and an unload that puts the exit window in their place.
class PromotionWindow : public Form {
    Q_OBJECT
public:
    // Handlers, named after the control and the event.
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mnuMakeMoneyOnline_Click();
    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    Label *Label61 = nullptr;
    Label *lblCobrand = nullptr;
    Label *lblFullBrand = nullptr;

protected:
    PromotionWindow(Forms &forms, Services &services, FormId id);

    // The Help and Donate menus of both windows, whose items these handlers answer. The two designs
    // differ only in the names of the Help menu's separators and in the access key of its update item.
    struct HelpMenuDesign {
        const char *firstSeparator, *secondSeparator, *updateCaption;
    };
    static std::vector<layout::MenuRow> helpAndDonateMenus(const HelpMenuDesign &design);

    // Connects the shared labels and menu items; call once the layout is built.
    void connectPromotion();
    void Form_Unload() override;

    QHash<QString, QAction *> menu;
};

} // namespace kavora
