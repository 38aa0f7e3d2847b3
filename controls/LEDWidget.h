#pragma once

#include <QWidget>

// One lamp of a level meter. The owner writes the two members and repaints.
class LEDWidget : public QWidget
{
public:
    enum Color { Red = 0, Amber = 1, Green = 2 };

    explicit LEDWidget(QWidget *parent);

    int m_color = Red;
    bool m_on = false;

protected:
    void paintEvent(QPaintEvent *event) override;
};
