#pragma once

#include "core/services/Services.h"

#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

namespace kavora {

// Message boxes as QMessageBox, owned by the window on top.
class QtMessageService final : public MessageService {
public:
    ~QtMessageService() override;
    MessageAnswer show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons) override;
    void prepare(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons) override;

private:
    struct Request {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
        QPointer<QWidget> owner;
        friend bool operator==(const Request &, const Request &) = default;
    };
    // The box prepare() built, hidden, for the request it was built for.
    QPointer<QMessageBox> prepared;
    Request preparedFor;
};

} // namespace kavora
