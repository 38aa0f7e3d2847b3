/*
 * Creates and lays out an output page's audio and output frames from a Table. The rows are built
 * from it: level rows with mutes, an optional balance, delays, a speaker mute, a limiter group and
 * polarity switches. Every widget is parented to the page, and the row objects are kept in vectors
 * for show, retranslate and place. place must run on each resize, because slider columns, mutes
 * and the lower rows are positioned from the page's current width and height.
 */
#include "OutputControls.h"

#include "BalanceRow.h"
#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "DelayRow.h"
#include "EQFilterWidget.h"
#include "GroupFrame.h"
#include "LevelRow.h"
#include "PolarityRow.h"
#include "StateButton.h"
#include "SwitchRow.h"

#include <QLabel>
#include <QSpinBox>

namespace {

GroupFrame *frame(EQFilterWidget *page, const char *name)
{
    auto *f = new GroupFrame(page, true);
    f->setObjectName(QLatin1String(name));
    return f;
}

} // namespace

OutputControls::OutputControls(EQFilterWidget *page, const Table &table)
    : PageElement(page)
    , m_audioTitleText(table.audioTitle)
{
    m_pAudioFrame = frame(page, table.audioFrameName);
    m_pOutputFrame = frame(page, table.outputFrameName);
    // The untranslated title is kept in m_audioTitleText so retranslate can translate it again.
    m_pAudioTitle = new ButtonLabel(translated(table.audioTitle), page);
    m_pOutputTitle = new ButtonLabel(QString(), page);
    for (const Level &l : table.levels)
        m_levels.push_back(new LevelRow(page, l.caption, l.level, l.levelId, l.mute, l.muteId));
    // A table without a balance gets no balance row, and m_pBalance is checked before each use.
    if (table.balance)
        m_pBalance = new BalanceRow(page, table.balance, table.balanceId);
    for (const Delay &d : table.delays)
        m_delays.push_back(new DelayRow(page, d.caption, d.delayMs, d.id, d.maxMs));
    m_pSpeakerMute = new SwitchRow(page, StateButton::MuteTexts, "muteButton", table.speakerMute,
                                   table.speakerMuteId, true);
    m_pLimiter = new LimiterGroup(page, *table.limiter, table.limiterIds, table.releaseStep);
    for (const Polarity &p : table.polarities)
        m_polarities.push_back(new PolarityRow(page, p.caption, p.entry, p.id));
    // Runs last, once every row exists, and fills the output frame's title.
    retranslate();
}

void OutputControls::show()
{
    for (LevelRow *row : m_levels)
        row->show();
    m_pLimiter->show();
    if (m_pBalance)
        m_pBalance->show();
    for (DelayRow *row : m_delays)
        row->show();
    showPolarities();
    m_pSpeakerMute->show();
}

void OutputControls::showPolarities()
{
    for (PolarityRow *row : m_polarities)
        row->show();
}

void OutputControls::retranslate()
{
    m_pAudioTitle->setText(translated(m_audioTitleText));
    m_pOutputTitle->setText(translated(QT_TRANSLATE_NOOP("PageElement", "Output Control")));
    for (LevelRow *row : m_levels)
        row->retranslate();
    if (m_pBalance)
        m_pBalance->retranslate();
    for (DelayRow *row : m_delays)
        row->retranslate();
    m_pSpeakerMute->retranslate();
    m_pLimiter->retranslate();
    for (PolarityRow *row : m_polarities)
        row->retranslate();
}

void OutputControls::place(const Placement &p)
{
    EQFilterWidget *pg = page();
    const int W = pg->width();
    const int H = pg->height();
    pg->placeFrame(m_pAudioFrame, m_pAudioTitle, p.audioX, p.audioWidth);
    pg->placeFrame(m_pOutputFrame, m_pOutputTitle, p.outputX, p.outputWidth);

    // The slider columns run in this order: levels, then balance, then delays.
    std::vector<ValueRow *> columns(m_levels.begin(), m_levels.end());
    if (m_pBalance)
        columns.push_back(m_pBalance);
    columns.insert(columns.end(), m_delays.begin(), m_delays.end());
    // Columns beyond the number of slider centres are not placed.
    for (size_t i = 0; i < columns.size() && i < p.sliderCentres.size(); ++i) {
        // The second column gets its own caption width.
        const double captionWidth = i == 1 ? p.micDryCaptionWidth : p.captionWidth;
        pg->placeSliderColumn(columns[i]->slider(), p.sliderCentres[i], columns[i]->caption(),
                              captionWidth, columns[i]->box());
    }
    const int muteWidth = int(p.muteWidth * W);
    // Each mute button sits 90 pixels above the bottom, under its level slider and inset by
    // muteInset.
    for (LevelRow *row : m_levels)
        pg->setGeometryRelativeTo(row->mute()->button(), row->slider(), 1, -p.muteInset, H - 90,
                                  muteWidth, 20);

    pg->setRelativeGeometry(m_pSpeakerMute->button(), p.columnX, 90, p.columnButtonWidth, 20);
    const ValueRow *limiterRows[] = {m_pLimiter->threshold(), m_pLimiter->attack(),
                                     m_pLimiter->release()};
    // The three limiter values are 40 pixels apart starting at limiterTop, with each box 17 pixels
    // below its caption.
    for (int i = 0; i < 3; ++i) {
        const int y = p.limiterTop + 40 * i;
        pg->setRelativeGeometry(limiterRows[i]->caption(), p.columnX, y, 90, 15);
        pg->setRelativeGeometry(limiterRows[i]->box(), p.columnX, y + 17, p.columnBoxWidth, 20);
    }
    // The limiter switch sits 127 pixels below limiterTop.
    pg->setRelativeGeometry(m_pLimiter->onSwitch()->button(), p.columnX, p.limiterTop + 127,
                            p.columnButtonWidth, 20);
    const int n = int(m_polarities.size());
    for (int i = 0; i < n; ++i) {
        // Polarity rows are anchored to the bottom with the last one lowest, e.g. with 3 rows: H -
        // 120, H - 80 and H - 40.
        const int y = H - 40 - 40 * (n - 1 - i);
        pg->setRelativeGeometry(m_polarities[size_t(i)]->caption(), p.columnX,
                                y - p.polarityLabelGap, 90, 15);
        pg->setRelativeGeometry(m_polarities[size_t(i)]->button(), p.columnX, y,
                                p.columnButtonWidth, 20);
    }
}
