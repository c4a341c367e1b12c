#include "windows/DropDownList.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace kavora {

void DropDownList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and arrow button of an editable box; the field inside it is what its line edit would
    // fill.
    option.editable = true;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.fillRect(field, palette().brush(QPalette::Base));
    // The value where a drop-down list puts it, in the field's text colour.
    option.editable = false;
    option.palette.setBrush(QPalette::ButtonText, palette().brush(QPalette::Text));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace kavora
