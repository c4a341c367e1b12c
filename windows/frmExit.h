#pragma once

#include "app/Form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kavora {

class Label;
class PictureBox;
struct ReferralForm;

// The exit window: an appeal to visit the vendor's board, the vendor's other programs, a
// refer-a-friend form. Topmost; closing it in any way ends the program.
class frmExit : public Form {
    Q_OBJECT
public:
    frmExit(Forms &forms, Services &services);

    // Appeal text r (0 to 3), and the one a draw x in [0, 1) picks.
    static QString appealText(int r);
    static int appealIndex(double x);

    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();
    void lblGoToHome_Click();

    // The form as the boxes hold it; the message box's line breaks read as CR LF.
    ReferralForm referralForm() const;

    PictureBox *Picture1 = nullptr; // the icon
    Label *Label1 = nullptr;        // the heading
    Label *Label2 = nullptr;        // the appeal
    QPushButton *Check1 = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdSubmit = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    Label *lblGoToHome = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    QString boxText(QWidget *box) const;
    void setBoxText(QWidget *box, const QString &text);
    QString placeholderOf(QWidget *box) const;
    bool refusesSpace(QWidget *box) const;
};

} // namespace kavora
