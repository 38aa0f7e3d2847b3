/*
 * Shows one int model field as a caption, a spin box and, optionally, a vertical slider sharing
 * one range. Either widget's value change goes to change, which stores the value, sends it as a
 * float when online, and refreshes the page. show copies the model into both widgets, and
 * retranslate re-reads the caption from its untranslated text.
 */
#include "ValueRow.h"

#include "ButtonSlider.h"
#include "EQFilterWidget.h"
#include "Senders.h"
#include "ValueBox.h"

#include <QLabel>
#include <QSpinBox>

ValueRow::ValueRow(EQFilterWidget *page, const char *caption, Caption kind, qint32 *field,
                   quint32 id, Range range, bool withSlider)
    : PageElement(page)
    , m_captionText(caption)
    , m_pField(field)
    , m_id(id)
{
    m_pCaption = new QLabel(translated(caption), page);
    // Only slider captions are centred, wrapped and given the style object name.
    if (kind == SliderCaption) {
        m_pCaption->setAlignment(Qt::AlignCenter);
        m_pCaption->setObjectName(QStringLiteral("WidgetLabel"));
        m_pCaption->setWordWrap(true);
    }
    if (withSlider) {
        m_pSlider = new ButtonSlider(page, Qt::Vertical);
        m_pSlider->setRange(range.min, range.max);
        m_pSlider->setSingleStep(range.step);
        // A page step of 1 keeps paging at one unit, whatever range.step is.
        m_pSlider->setPageStep(1);
        connect(m_pSlider, &QSlider::valueChanged, this, &ValueRow::change);
    }
    m_pBox = new IntValueBox(page);
    m_pBox->setRange(range.min, range.max);
    m_pBox->setSingleStep(range.step);
    if (range.suffix)
        m_pBox->setSuffix(QLatin1String(range.suffix));
    connect(m_pBox, qOverload<int>(&QSpinBox::valueChanged), this, &ValueRow::change);
}

// Needs a row built withSlider; m_pSlider stays null otherwise.
void ValueRow::setScale(const QStringList &labels, int divisions)
{
    m_pSlider->m_scaleLabels = labels;
    m_pSlider->m_scaleLabelCount = labels.size();
    m_pSlider->m_scaleDivisions = divisions;
}

// The slider keeps its enabled state; only caption and box change.
void ValueRow::setEnabled(bool on)
{
    m_pCaption->setEnabled(on);
    m_pBox->setEnabled(on);
}

void ValueRow::show()
{
    // Setting the box (and slider) fires change, which returns early while live() is false.
    m_pBox->setValue(*m_pField);
    if (m_pSlider)
        m_pSlider->setValue(*m_pField);
}

void ValueRow::retranslate()
{
    m_pCaption->setText(translated(m_captionText));
}

void ValueRow::change(int value)
{
    if (!live())
        return;
    *m_pField = value;
    if (online())
        sendSetParamFloat(m_id, float(value));
    // The refresh moves the other widget to the stored value.
    page()->refresh();
}
