#pragma once

#include "ButtonSlider.h"
#include "FlagButton.h"
#include "GACWidget.h"

#include <QSpinBox>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <vector>

class ButtonLabel;
class GroupFrame;
class QLabel;
class SliderCaption;
struct EQSet;

// One int setting of an effect page: a slider with its scale, the box under it and the caption
// over it. A change is stored in every field and sent under every identifier, in that order,
// as the float value / scale; the controls show the first field.
struct EffectRow
{
    const char *caption; // source text in the page's context
    int min;
    int max;
    int sliderStep; // single and page step
    int boxStep;
    const char *suffix;
    QStringList scaleLabels;
    int scaleLabelCount;
    int scaleDivisions;
    float scale;
    std::vector<qint32 *> fields;
    std::vector<quint32> ids;
    // Placement: slider at x * W - 25; caption of captionWidth (narrowWidth px while the page
    // is at most narrowUpTo px wide) centred on it, captionShift px further left.
    double x;
    double captionWidth;
    int captionShift = 7;
    int narrowUpTo = 0;
    double narrowWidth = 0;
    int sliderWidth = 50;
    QVector<int> majorTicks = {}; // labelled with their values
};

// A mute of an effect page under the slider of a row, stored and sent like a row.
struct EffectMute
{
    int row;
    std::vector<bool *> fields;
    std::vector<quint32> ids;
};

// Boxes of (boxWidth * W + boxExtra) px centred boxShift px left of their slider; mutes of
// muteWidth * W px ending muteInset px right of the slider's left edge.
struct EffectLayout
{
    double frameX;
    double frameWidth;
    double boxWidth;
    int boxExtra;
    int boxShift;
    double muteWidth;
    int muteInset;
};

// The page of an effect (echo, reverb): the general volume frame, the effect frame with the
// page's rows and two mutes, and the EQ section. The rows are the page's table.
class EffectPage : public GACWidget
{
    Q_OBJECT

public:
    // The general volume frame, then updateControls.
    void refresh() override;
    // The page's own rows and mutes from the model; sends nothing.
    void updateControls();
    void retranslate() override;

protected:
    struct Texts
    {
        const char *context; // the page's translation context
        const char *title;
        const char *frameName;
    };

    // Builds the frame and the rows, mutes showing mutedAtStart until the first refresh, and
    // binds eq. The page connects the controls to its slots.
    EffectPage(QWidget *parent, const Texts &texts, std::vector<EffectRow> rows,
               std::vector<EffectMute> mutes, bool mutedAtStart, EQSet *eq);

    // Each row's slider and box to its value slot, each mute's clicked() to its slot.
    template <typename Page>
    void connectControls(Page *page, std::initializer_list<void (Page::*)(int)> valueSlots,
                         std::initializer_list<void (Page::*)()> muteSlots)
    {
        auto mute = m_mutes.begin();
        for (auto slot : muteSlots)
            connect(*mute++, &QPushButton::clicked, page, slot);
        auto row = m_rowControls.begin();
        for (auto slot : valueSlots) {
            connect(row->slider, &QSlider::valueChanged, page, slot);
            connect(row->box, qOverload<int>(&QSpinBox::valueChanged), page, slot);
            ++row;
        }
    }

    // A value slot's work: nothing while signals are held.
    void changeValue(int row, int value);
    // A mute slot's work: the opposite of the model's state.
    void toggleMute(int mute);
    void placeControls(const EffectLayout &layout);

    struct RowControls
    {
        SliderCaption *caption;
        ButtonSlider *slider;
        QSpinBox *box;
    };

    GroupFrame *m_pEffectFrame;
    ButtonLabel *m_pEffectTitle;
    std::vector<RowControls> m_rowControls;
    std::vector<FlagButton *> m_mutes;

private:
    void setTexts();

    Texts m_texts;
    std::vector<EffectRow> m_rows;
    std::vector<EffectMute> m_muteRows;
};
