#pragma once

#include <QComboBox>

namespace kavora {

// A drop-down list (its value is picked, never typed) that shows its value on a field in the
// palette's base and text colours, with the arrow button the style draws for an editable box, rather
// than on the style's button face.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kavora
