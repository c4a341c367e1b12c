#pragma once

#include <QMainWindow>

namespace kavora {

class Forms;
struct Services;

enum class FormId { Startup, Main, Display, FullScreen, About, Exit };

// One program-wide window. Forms creates it on first reference and runs Form_Load; Unload runs
// Form_Unload and destroys it. The close box is an unload.
class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(Forms &forms, Services &services, FormId id);

    FormId formId() const { return id; }
    bool isUnloading() const { return unloading; }

    void Show();
    void ShowModal();
    void Hide();
    void Unload();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Centred on the screen when first shown.
    bool centreOnFirstShow = false;

    Forms &forms;
    Services &services;

private:
    friend class Forms;
    FormId id;
    bool unloading = false;
    bool shownBefore = false;
};

} // namespace kavora
