#pragma once

#include <QLabel>

// Section title: a centred label with a soft shadow strip along its right and bottom edges. A
// text that would come nearer its bar's border than a few pixels is drawn in a smaller size.
class ButtonLabel : public QLabel
{
public:
    ButtonLabel(const QString &text, QWidget *parent);

    // The font the text is drawn in: the label's own, or a smaller one where that is too wide.
    QFont titleFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
