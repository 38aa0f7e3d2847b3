#pragma once

#include <QLabel>

// Section title: a centred label with a soft shadow strip along its right and bottom edges. A
// text wider than the label is drawn in a smaller size.
class ButtonLabel : public QLabel
{
public:
    ButtonLabel(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
