#pragma once

#include <QLabel>

// Section title: a centred label with a soft shadow strip along its right and bottom edges.
class ButtonLabel : public QLabel
{
public:
    ButtonLabel(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
