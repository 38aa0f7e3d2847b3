/*
 * Lays out a two-channel LED meter with a scale label between each pair of LEDs, and forwards
 * lit-step counts to LevelMeter, which creates and lights the LEDs. The labels are created first,
 * then the LED channels. place must run on each resize, because rows are measured up from the
 * page's bottom edge and columns are fractions of its width.
 */
#include "MeterRows.h"

#include "LEDWidget.h"

#include <QLabel>

#include <algorithm>

MeterRows::MeterRows(QWidget *page, const QStringList &scale)
{
    // Index 0 is the bottom row. QStringList::value gives an empty text when the scale has fewer
    // entries than there are rows.
    for (int i = 0; i < LevelMeter::kLedCount; ++i) {
        m_labels[i] = new QLabel(scale.value(i), page);
        m_labels[i]->setAlignment(Qt::AlignCenter);
    }
    LevelMeter::createChannels(page, m_left, m_right);
}

void MeterRows::update(int leftCount, int rightCount)
{
    LevelMeter::update(m_left, leftCount);
    LevelMeter::update(m_right, rightCount);
}

void MeterRows::place(const QWidget &page, const MeterLayout &layout)
{
    const int W = page.width();
    const int ledWidth = int(layout.ledWidth * W);
    for (int i = 0; i < LevelMeter::kLedCount; ++i) {
        // Rows are stacked up from the bottom, e.g. height 400, bottom 112, step 19, row 2: y =
        // 400 - 112 - 38 = 250.
        const int y = page.height() - layout.bottom - layout.step * i;
        m_left[i]->setGeometry(int(layout.leftX * W), y, ledWidth, layout.height);
        // A row lower than a line of text gets a label of the line's height on its middle.
        const int labelHeight = std::max(layout.height, m_labels[i]->fontMetrics().height());
        // For example, with a row height of 9 and a font height of 15, the label is 15 high and
        // starts (9 - 15) / 2 = -3 pixels from the row's top.
        m_labels[i]->setGeometry(int(layout.labelX * W), y + (layout.height - labelHeight) / 2,
                                 int(layout.labelWidth * W), labelHeight);
        m_right[i]->setGeometry(int(layout.rightX * W), y, ledWidth, layout.height);
    }
}
