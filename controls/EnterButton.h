#pragma once

class QDialog;
class QPushButton;

// Enter in a dialog presses no push button by accident: every push button the dialog holds when
// this is called stops being an auto-default, and the one given (an OK- or Save-like button, or
// none) becomes the default that Enter presses while it is enabled. Called once the dialog's
// buttons exist; message boxes keep their own defaults.
void setEnterButton(QDialog &dialog, QPushButton *button);
