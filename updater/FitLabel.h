#pragma once

#include <QFont>
#include <QLabel>

// A one-line label that keeps the font its style gives wherever the text fits its width, and
// otherwise shrinks it a pixel at a time only as far as the text needs.
class FitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FitLabel(const QString &text, QWidget *parent = nullptr);

    // Hides QLabel::setText so that the font follows the text.
    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QFont m_styleFont;  // the font as the style set it, before any shrinking
    bool m_fitting = false;
};
