#pragma once

class QLabel;
class QWidget;

namespace kavora::accessibility {

// Installs, once, what the program's controls need beyond Qt's own accessible interfaces: a combo box
// answers with its accessible name or caption (Qt on Linux answers with the current item instead, so
// every combo box of a window would be announced by its value alone), and a picture box is a graphic
// rather than an empty text.
void install();

// Ties a caption label to the control it names: the label becomes the control's buddy (screen readers
// read the relation) and its text the control's accessible name. Nothing changes on screen: the
// captions carry no access key.
void tieCaption(QLabel *caption, QWidget *control);

} // namespace kavora::accessibility
