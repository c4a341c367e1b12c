#pragma once

class QAccessibleEvent;
class QLabel;
class QWidget;

namespace kavora::accessibility {

// Installs, once, what the program's controls need beyond Qt's own accessible interfaces: a combo box
// answers with its caption and makes its value heard (AccessibleComboBox), a check list's rows are
// check boxes (AccessibleCheckList), and a picture box is a graphic rather than an empty text. Must
// run before the controls are made: Qt keeps the first interface it makes for each.
void install();

// Ties a caption label to the control it names: the label becomes the control's buddy (screen readers
// read the relation) and its text the control's accessible name. Nothing changes on screen: the
// captions carry no access key.
void tieCaption(QLabel *caption, QWidget *control);

// Sends an event of the program's own accessible interfaces to assistive technology, through Qt, which
// drops it while none listens.
void send(QAccessibleEvent &event);
// Hands those events to `spy` instead (nullptr: to Qt again), for tests: with no assistive technology
// listening, Qt passes no event on, not even to an update handler.
void spyOnEvents(void (*spy)(QAccessibleEvent *event));

} // namespace kavora::accessibility
