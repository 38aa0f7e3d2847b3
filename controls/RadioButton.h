#pragma once

#include <QRadioButton>

// Radio button that strokes its own ring indicator over the standard drawing.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget *parent);
    RadioButton(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
