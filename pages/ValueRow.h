#pragma once

#include "PageElement.h"

#include <QStringList>

class ButtonSlider;
class QLabel;
class QSpinBox;

// An int model field on a spin box and, optionally, a vertical slider, sent as a float under
// one identifier. Slider and box go to the same change: store, send, refresh the page (which
// moves the twin with the flag held off, so nothing is sent twice).
class ValueRow : public PageElement
{
    Q_OBJECT

public:
    struct Range
    {
        int min;
        int max;
        int step;
        const char *suffix; // " dB", " ms" or none
    };
    enum Caption { SliderCaption, PlainCaption };

    ValueRow(EQFilterWidget *page, const char *caption, Caption kind, qint32 *field, quint32 id,
             Range range, bool withSlider);

    ButtonSlider *slider() const { return m_pSlider; }
    QSpinBox *box() const { return m_pBox; }
    QLabel *caption() const { return m_pCaption; }

    // Evenly spaced slider labels, each span cut into divisions without ticks.
    void setScale(const QStringList &labels, int divisions);
    // Caption and box enabled or greyed.
    void setEnabled(bool on);

    void show() override;
    void retranslate() override;

protected:
    virtual void change(int value);
    qint32 value() const { return *m_pField; }

private:
    const char *m_captionText;
    qint32 *m_pField;
    quint32 m_id;
    QLabel *m_pCaption;
    ButtonSlider *m_pSlider = nullptr;
    QSpinBox *m_pBox;
};
