/*
 * Turns mouse, wheel, keyboard and context-menu input on the plot into edits of the current EQ
 * group, and sends each change on with the send* calls. A left press is tested against the peak Q
 * squares, the band circles, the pass-filter handles, the zero-dB row (which creates a band) and
 * the plotted areas and info boxes, in that order. A grab records the handle point, the press
 * point and a drag mode. Later moves and the release apply the pointer's offset to that handle.
 * Mouse tracking is off during a drag, so moves without a drag only update the cursor. The channel
 * actions copy one of the two groups over the other, and linking sets editMode to 2.
 */
#include "EQWidget.h"

#include "BoxButtons.h"
#include "EQControlPanel.h"
#include "EQCurveLimits.h"
#include "EQResponse.h"
#include "EQSet.h"
#include "EnableButton.h"
#include "LRLinkDialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace EQCurve;

namespace {

// Stored in m_dragMode as a plain int. The painting code tests the value 0 for a band drag, so
// these numbers must stay fixed.
enum DragMode : int {
    DragBand = 0,
    DragLowerQ = 1,
    DragUpperQ = 2,
    DragInfoBox = 3,
    DragPassFilter = 4,
};

// Rows above or below the 0 dB row where a press creates a band and hovering shows the move
// cursor.
constexpr int kZeroLineRows = 4;
// Decibels per wheel notch and per Up or Down key press.
constexpr double kGainStep = 0.1;
// Compared with getTabType(): the mic tab puts the link dialog in mic mode, and the main and sur
// tabs add the channel-copy actions to the menu.
constexpr int kMicTab = 1;
constexpr int kMainTab = 4;
constexpr int kSurTab = 7;
// The key code of the grave accent character, which cycles forward like Tab.
constexpr int kGraveAccent = 0x60;

// Pointer position of the last move any curve saw; a move to the same pixel is ignored.
QPoint s_lastMovePoint(-1, -1);

// True only when the left button is the only one held, so a press with two buttons down is
// ignored.
bool leftOnly(const QMouseEvent *e)
{
    return e->buttons() == Qt::LeftButton;
}

// Rounds the sub-pixel local position to the nearest pixel.
QPoint pixel(const QMouseEvent *e)
{
    return e->localPos().toPoint();
}

// In 64 bits: a handle far off the plot must not wrap round to near.
bool nearPoint(QPoint p, QPoint handle, int radius)
{
    const qint64 dx = qint64(p.x()) - handle.x();
    const qint64 dy = qint64(p.y()) - handle.y();
    // Compares squared distances with (3·radius)², so the hit zone is three times the drawn
    // radius: with radius 5, a point 15 pixels away still counts (225 ≤ 225).
    return dx * dx + dy * dy <= 9 * qint64(radius) * radius;
}

// A square of half-width size around the handle. Q squares are drawn with half-width size/2, so
// the hit zone is twice as wide as the drawn square.
bool nearSquare(QPoint p, QPoint handle, int size)
{
    return std::abs(p.x() - handle.x()) <= size && std::abs(p.y() - handle.y()) <= size;
}

// A parametric slot whose gain is exactly 0 counts as free. Returns -1 when every slot has a gain.
int firstFreeBand(const EQGroup &g)
{
    for (int i = 0; i < peqSlots(g); ++i)
        if (g.filters[size_t(i)].gain == 0.0)
            return i;
    return -1;
}

// Frequency of the other pass filter in whole hertz, or the end of the range without one.
double wholeHertz(const EQFilter *other, double missing)
{
    // Truncated because pass handles are drawn at truncated frequencies, so the limit matches what
    // is on screen; for example, 1234.7 Hz becomes 1234.
    return other ? std::trunc(other->freq) : missing;
}

} // namespace

// QWidget::event would use Tab and Backtab to move focus. Here they are sent to keyPressEvent to
// cycle the selection instead, and returning true keeps focus on the plot.
bool EQWidget::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(e);
}

void EQWidget::mousePressEvent(QMouseEvent *e)
{
    if (!leftOnly(e))
        return;
    // Takes focus so that later arrow, Tab and Delete keys reach this widget.
    setFocus();
    EQSet *set = eqSet();
    if (!set || !plotUsable())
        return;
    const QPoint p = pixel(e);
    // The first test that matches ends the press. Because handles are tested before the zero row,
    // a handle lying on 0 dB is grabbed instead of creating a new band.
    if (pressOnHandles(*set, p) || pressOnPassHandles(*set, p) || pressOnZeroLine(*set, p))
        return;
    pressOnArea(*set, p);
}

bool EQWidget::pressOnHandles(EQSet &set, QPoint p)
{
    // The copy from shownGroup matches the drawn positions; the edits themselves go through set.
    const EQGroup g = shownGroup(set.currentGroup());
    for (int i = 0; i < peqSlots(g); ++i) {
        if (!isPresent(g, i))
            continue;
        const EQFilter &f = g.filters[size_t(i)];
        int mode = -1;
        QPoint handle;
        QPoint lower, upper;
        // Q squares are tested before the band circle, so the small squares are not hidden by the
        // larger hit circle around the centre.
        if (f.type == EQFilterPeak && qHandlePoints(f, &lower, &upper)) {
            if (nearSquare(p, lower, m_qHandleSize)) {
                mode = DragLowerQ;
                handle = lower;
            } else if (nearSquare(p, upper, m_qHandleSize)) {
                mode = DragUpperQ;
                handle = upper;
            }
        }
        if (mode < 0 && nearPoint(p, handlePoint(g, i), m_handleRadius)) {
            mode = DragBand;
            handle = handlePoint(g, i);
        }
        if (mode < 0)
            continue;
        // Slots are scanned in order, so when hit zones overlap, the lowest slot wins.
        grabHandle(set, i, handle, p, mode);
        return true;
    }
    return false;
}

bool EQWidget::pressOnPassHandles(EQSet &set, QPoint p)
{
    const EQGroup g = shownGroup(set.currentGroup());
    // The HPF is tested first, so when the two pass handles overlap, the HPF is grabbed.
    for (int slot : {g.hpfIndex, g.lpfIndex}) {
        if (!isPassSlot(g, slot))
            continue;
        const QPoint handle = passHandlePoint(g, slot);
        if (!nearPoint(p, handle, m_handleRadius))
            continue;
        grabHandle(set, slot, handle, p, DragPassFilter);
        return true;
    }
    return false;
}

bool EQWidget::pressOnZeroLine(EQSet &set, QPoint p)
{
    // Edits the live group, not a shownGroup copy.
    EQGroup &g = set.currentGroup();
    const int slot = firstFreeBand(g);
    const int y0 = gainToY(0);
    if (slot < 0 || std::abs(p.y() - y0) > kZeroLineRows)
        return false;
    // The gain stays 0 until the drag moves it, and firstFreeBand treats a gain of exactly 0 as
    // free, so a band left at exactly 0 dB counts as an empty slot again.
    EQFilter &f = g.filters[size_t(slot)];
    f.freq = bounded(xToFreq(p.x()), MinFreq, MaxFreq);
    f.type = EQFilterPeak;
    f.q = NewBandQ;
    f.enabled = true;
    selectFilter(slot);
    drawGrid();
    // The handle is placed on the zero row, so the pointer's vertical distance from the press
    // becomes the gain, starting from 0 dB.
    startDrag(QPoint(p.x(), y0), p, DragBand);
    sendFilter(slot, EQFilterPeak, float(f.freq), float(NewBandQ), 0.0f);
    refreshEQControls();
    return true;
}

// If the press is still under the selected curve (or, for a selected pass filter, between the plot
// floor and the pass response), the selection stays. Otherwise the first other parametric band
// whose area covers the point is selected. The info box tests then use the selection from before
// the press.
void EQWidget::pressOnArea(EQSet &set, QPoint p)
{
    const EQGroup g = shownGroup(set.currentGroup());
    const int before = g.selectedCurve;
    const double hz = xToFreq(p.x());
    const double db = yToGain(p.y());
    bool stays = false;
    if (isBandSlot(g, before))
        stays = isPointUnderFilter(g.filters[size_t(before)], hz, db);
    else if (isPassSlot(g, before))
        stays = db >= -MaxGain && db < passFilterResponseAt(g, hz);
    if (!stays) {
        for (int i = 0; i < peqSlots(g); ++i) {
            if (i != before && isPointUnderFilter(g.filters[size_t(i)], hz, db)) {
                selectFilter(i);
                break;
            }
        }
    }

    // The selected box is drawn centred on its own frequency, so its position is recomputed. The
    // other boxes may have been pushed aside, so they use the centres saved in m_infoBoxX by the
    // last paint.
    if (isPresent(g, before) && inInfoBox(p, freqToX(g.filters[size_t(before)].freq))) {
        // The handle sits at the box centre, so horizontal motion maps straight to frequency.
        startDrag(QPoint(freqToX(g.filters[size_t(before)].freq), p.y()), p, DragInfoBox);
        return;
    }
    for (int slot = 0; slot < usedSlots(g); ++slot) {
        if (slot != before && isPresent(g, slot) && inInfoBox(p, m_infoBoxX[size_t(slot)])) {
            selectFilter(slot);
            return;
        }
    }
}

// The drag always starts. The selection changes only for a different slot. A pass filter sets
// selectedCurve but leaves currentPeq on the last parametric band. The grid layer is redrawn
// because it leaves out the selected curve.
void EQWidget::grabHandle(EQSet &set, int slot, QPoint handle, QPoint press, int mode)
{
    startDrag(handle, press, mode);
    if (slot == set.currentGroup().selectedCurve)
        return;
    if (mode != DragPassFilter)
        set.setCurrentPeq(slot);
    set.setSelectedCurve(slot);
    drawGrid();
    refreshEQControls();
}

// Keeping both points lets dragTo add their difference, so the handle does not jump to the
// pointer. Qt still delivers moves while a button is held with tracking off.
void EQWidget::startDrag(QPoint handle, QPoint press, int mode)
{
    m_handlePoint = handle;
    m_pressPoint = press;
    setMouseTracking(false);
    m_dragMode = mode;
    m_dragging = 1;
}

void EQWidget::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint p = pixel(e);
    // s_lastMovePoint is shared by every widget in this file, so a move to the pixel any curve
    // last saw is dropped.
    if (p == s_lastMovePoint)
        return;
    s_lastMovePoint = p;
    if (!plotUsable() || !eqSet())
        return;
    if (m_dragging == 1)
        dragTo(p);
    else
        setCursor(hoverCursor(p));
}

void EQWidget::mouseReleaseEvent(QMouseEvent *e)
{
    // The release applies the final position, then turns tracking back on for hover cursors.
    if (m_dragging != 1)
        return;
    if (plotUsable() && eqSet())
        dragTo(pixel(e));
    setMouseTracking(true);
    m_dragging = 0;
}

void EQWidget::dragTo(QPoint p)
{
    EQGroup &g = eqSet()->currentGroup();
    // Pointer plus (handle − press): with a press at (103,50) on a handle at (100,48), moving to
    // (150,60) puts the handle at (147,58).
    const QPoint at = p + m_handlePoint - m_pressPoint;
    switch (m_dragMode) {
    case DragBand:
        dragBand(g, at);
        break;
    case DragLowerQ:
    case DragUpperQ:
        dragQ(g, at);
        break;
    case DragInfoBox:
        dragInfoBoxFrequency(g, at);
        break;
    case DragPassFilter:
        dragPassFilter(g, at);
        break;
    default:
        return;
    }
    requestRedraw(2);
}

// Moves the current parametric band in both axes, clamping frequency and gain to the plot range.
// It does nothing when bandAt gives no filter.
void EQWidget::dragBand(EQGroup &g, QPoint at)
{
    const int band = g.currentPeq;
    EQFilter *f = bandAt(g, band);
    if (!f)
        return;
    f->freq = bounded(xToFreq(at.x()), MinFreq, MaxFreq);
    f->gain = bounded(yToGain(at.y()), -MaxGain, MaxGain);
    sendGainFreq(band, float(f->gain), float(f->freq));
    m_freqChanged = true;
    m_gainChanged = true;
}

// Q = fc·edge / |fc² − edge²|, which is fc / (f2 − f1) for the two geometric edges that
// qHandlePoints draws. For example, fc = 1000 with the lower square dragged to 500 Hz gives 500000
// / 750000 ≈ 0.667 before clamping.
void EQWidget::dragQ(EQGroup &g, QPoint at)
{
    const int band = g.currentPeq;
    EQFilter *f = bandAt(g, band);
    if (!f)
        return;
    const double fc = f->freq;
    const int xc = freqToX(fc);
    // A pointer on the wrong side of the centre column, or on it, gives the narrowest band, MaxQ.
    double q = MaxQ;
    if (m_dragMode == DragLowerQ && at.x() < xc) {
        const double edge = std::max(xToFreq(at.x()), MinFreq);
        q = bounded(edge * fc / (fc * fc - edge * edge), MinQ, MaxQ);
    } else if (m_dragMode == DragUpperQ && xc < at.x()) {
        const double edge = std::min(xToFreq(at.x()), MaxFreq);
        q = bounded(edge * fc / (edge * edge - fc * fc), MinQ, MaxQ);
    }
    f->q = q;
    sendQ(band, float(q));
    m_qChanged = true;
}

// Moves only the frequency of the selected item. A high-pass stays at or below the LPF's
// whole-hertz frequency, and a low-pass at or above the HPF's. The change flag is picked by filter
// type.
void EQWidget::dragInfoBoxFrequency(EQGroup &g, QPoint at)
{
    const int item = g.selectedCurve;
    if (!validSlot(g, item))
        return;
    EQFilter &f = g.filters[size_t(item)];
    double hz = bounded(xToFreq(at.x()), MinFreq, MaxFreq);
    if (isHighPassType(f.type))
        hz = std::min(hz, wholeHertz(g.lpfFilter(), MaxFreq));
    else if (isLowPassType(f.type))
        hz = std::max(hz, wholeHertz(g.hpfFilter(), MinFreq));
    f.freq = hz;
    sendFreq(item, float(hz));
    if (isHighPassType(f.type))
        m_hpfChanged = true;
    else if (isLowPassType(f.type))
        m_lpfChanged = true;
    else
        m_freqChanged = true;
}

void EQWidget::dragPassFilter(EQGroup &g, QPoint at)
{
    const int item = g.selectedCurve;
    // grabHandle set selectedCurve to the grabbed pass slot when the drag began.
    if (!isPassSlot(g, item))
        return;
    double hz = xToFreq(at.x());
    // The plot limit is applied last, so MinFreq for the HPF and MaxFreq for the LPF win over the
    // other filter's frequency.
    if (item == g.hpfIndex)
        hz = std::max(std::min(hz, wholeHertz(g.lpfFilter(), MaxFreq)), MinFreq);
    else
        hz = std::min(std::max(hz, wholeHertz(g.hpfFilter(), MinFreq)), MaxFreq);
    g.filters[size_t(item)].freq = hz;
    sendFreq(item, float(hz));
    m_hpfChanged = true;
    m_lpfChanged = true;
}

// Uses the same tests in the same order as a press, so the cursor shows what a press there would
// do: move for handles and the zero row, horizontal resize for the selected info box.
Qt::CursorShape EQWidget::hoverCursor(QPoint p)
{
    const EQGroup g = shownGroup(eqSet()->currentGroup());
    for (int i = 0; i < peqSlots(g); ++i) {
        if (!isPresent(g, i))
            continue;
        const EQFilter &f = g.filters[size_t(i)];
        QPoint lower, upper;
        if (f.type == EQFilterPeak && qHandlePoints(f, &lower, &upper)
            && (nearSquare(p, lower, m_qHandleSize) || nearSquare(p, upper, m_qHandleSize)))
            return Qt::SizeAllCursor;
        if (nearPoint(p, handlePoint(g, i), m_handleRadius))
            return Qt::SizeAllCursor;
    }
    for (int slot : {g.hpfIndex, g.lpfIndex})
        if (isPassSlot(g, slot) && nearPoint(p, passHandlePoint(g, slot), m_handleRadius))
            return Qt::SizeAllCursor;
    const int sel = g.selectedCurve;
    if (isPresent(g, sel) && inInfoBox(p, freqToX(g.filters[size_t(sel)].freq)))
        return Qt::SizeHorCursor;
    if (firstFreeBand(g) >= 0 && std::abs(p.y() - gainToY(0)) <= kZeroLineRows)
        return Qt::SizeAllCursor;
    return Qt::ArrowCursor;
}

// Toggles the enabled state of the current parametric band. During a drag the hit test is its info
// box; otherwise it is the area under its curve.
void EQWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (!leftOnly(e))
        return;
    EQSet *set = eqSet();
    if (!set || !plotUsable())
        return;
    EQGroup &g = set->currentGroup();
    const int band = g.currentPeq;
    EQFilter *f = bandAt(g, band);
    if (!f)
        return;
    const QPoint p = pixel(e);
    const bool hit = m_dragging == 1 ? inInfoBox(p, freqToX(f->freq))
                                     : isPointUnderFilter(*f, xToFreq(p.x()), yToGain(p.y()));
    if (!hit)
        return;
    f->enabled = !f->enabled;
    sendEnable(band, f->enabled);
    refreshEQControls();
}

void EQWidget::wheelEvent(QWheelEvent *e)
{
    EQSet *set = eqSet();
    const int delta = e->angleDelta().y();
    // Only plain vertical scrolling is used; any horizontal part cancels the event.
    if (!set || !plotUsable() || delta == 0 || e->angleDelta().x() != 0)
        return;
    EQGroup &g = set->currentGroup();
    // The wheel edits gain only while the selection is the current parametric band, not a pass
    // filter.
    if (g.selectedCurve != g.currentPeq || !isBandSlot(g, g.currentPeq))
        return;
    // angleDelta is in eighths of a degree and a notch is 15°, so 120 gives one step of 0.1 dB.
    // Integer division drops partial deltas: 60 gives 7/15 = 0 steps.
    const int steps = (delta / 8) / 15;
    EQFilter &f = g.filters[size_t(g.currentPeq)];
    f.gain = bounded(f.gain + kGainStep * steps, -MaxGain, MaxGain);
    sendGain(g.currentPeq, float(f.gain));
    refreshEQControls();
}

// Tab or grave accent cycles forward and Backtab cycles back. Left and Right move the frequency
// one pixel column. Up and Down change gain, or frequency for a pass filter. Delete removes the
// current band only when it is selected. Other keys go to QWidget, and the event is accepted at
// the end in every case.
void EQWidget::keyPressEvent(QKeyEvent *e)
{
    EQSet *set = eqSet();
    const int key = e->key();
    bool refresh = true;
    if (!set || !plotUsable()) {
        refresh = false;
    } else if (key == Qt::Key_Tab || key == kGraveAccent) {
        cycleSelection(true);
    } else if (key == Qt::Key_Backtab) {
        cycleSelection(false);
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        stepFrequency(key == Qt::Key_Left ? -1 : 1);
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const EQGroup &g = set->currentGroup();
        // For a pass filter, Up moves the frequency one column lower and Down one column higher.
        if (isPassSlot(g, g.selectedCurve))
            stepFrequency(key == Qt::Key_Up ? -1 : 1);
        else
            stepGain(key == Qt::Key_Up ? kGainStep : -kGainStep);
    } else if (key == Qt::Key_Delete) {
        refresh = false;
        const EQGroup &g = set->currentGroup();
        if (g.selectedCurve == g.currentPeq)
            onDeleteClicked();
    } else {
        refresh = false;
        QWidget::keyPressEvent(e);
    }
    if (refresh)
        refreshEQControls();
    e->accept();
}

// Needs an EQSet; keyPressEvent checks for one before calling. The order is the parametric slots,
// then LPF, then HPF, and disabled items are skipped.
void EQWidget::cycleSelection(bool forward)
{
    EQSet *set = eqSet();
    const EQGroup &g = set->currentGroup();
    // Parametric slots, then the LPF, then the HPF.
    std::array<int, EQGroup::SlotCount> order;
    int n = 0;
    for (int i = 0; i < peqSlots(g); ++i)
        order[size_t(n++)] = i;
    for (int slot : {g.lpfIndex, g.hpfIndex})
        if (isPassSlot(g, slot))
            order[size_t(n++)] = slot;
    if (n == 0)
        return;
    int pos = int(std::find(order.begin(), order.begin() + n, g.selectedCurve) - order.begin());
    // A selection missing from the order starts just before index 0 going forward, or just after
    // the last index going back.
    if (pos == n)
        pos = forward ? n - 1 : 0;
    // One lap at most: with no enabled item the selection stays.
    for (int step = 1; step <= n; ++step) {
        // The double modulo keeps negative positions in range: with n = 10, pos 0 and one step
        // back gives ((−1 % 10) + 10) % 10 = 9.
        const int slot = order[size_t(((forward ? pos + step : pos - step) % n + n) % n)];
        if (!g.filters[size_t(slot)].enabled)
            continue;
        set->setSelectedCurve(slot);
        if (isBandSlot(g, slot))
            set->setCurrentPeq(slot);
        return;
    }
}

// Steps through one pixel column via freqToX and xToFreq, so the step in hertz grows with
// frequency. The HPF's upper limit is the LPF frequency, and the LPF's lower limit is the HPF
// frequency; each is applied after that filter's plot limit.
void EQWidget::stepFrequency(int columns)
{
    EQGroup &g = eqSet()->currentGroup();
    const int item = g.selectedCurve;
    if (!validSlot(g, item))
        return;
    EQFilter &f = g.filters[size_t(item)];
    double hz = xToFreq(freqToX(f.freq) + columns);
    if (item == g.hpfIndex)
        hz = std::min(std::max(hz, MinFreq), g.lpfFrequency());
    else if (item == g.lpfIndex)
        hz = std::min(std::max(hz, g.hpfFrequency()), MaxFreq);
    else
        hz = bounded(hz, MinFreq, MaxFreq);
    f.freq = hz;
    sendFreq(item, float(hz));
}

void EQWidget::stepGain(double db)
{
    EQGroup &g = eqSet()->currentGroup();
    const int band = g.currentPeq;
    EQFilter *f = bandAt(g, band);
    if (!f)
        return;
    // Clamped to ±MaxGain, so key repeats at the edge keep sending the same value.
    const double gain = bounded(f->gain + db, -MaxGain, MaxGain);
    sendGain(band, float(gain));
    f->gain = gain;
}

// Run once. The actions are children of the widget, so fillContextMenu can clear the menu and add
// them again each time without deleting them.
void EQWidget::createContextMenuActions()
{
    m_pContextMenu = new QMenu(this);
    m_pBypassAllAction = new QAction(tr("Bypass All"), this);
    m_pBypassAllAction->setCheckable(true);
    m_pDeleteAllAction = new QAction(tr("Delete All"), this);
    m_pDeleteFilterAction = new QAction(tr("Delete Current EQ Filter"), this);
    m_pCopyR2LAction = new QAction(tr("Copy R CH to L CH"), this);
    m_pCopyL2RAction = new QAction(tr("Copy L CH to R CH"), this);
    connect(m_pBypassAllAction, &QAction::triggered, this, &EQWidget::onBypassClicked);
    connect(m_pDeleteAllAction, &QAction::triggered, this, &EQWidget::onDeleteAllClicked);
    connect(m_pDeleteFilterAction, &QAction::triggered, this, &EQWidget::onDeleteClicked);
    connect(m_pCopyR2LAction, &QAction::triggered, this, &EQWidget::onCopyR2L);
    connect(m_pCopyL2RAction, &QAction::triggered, this, &EQWidget::onCopyL2R);
}

void EQWidget::contextMenuEvent(QContextMenuEvent *e)
{
    const QPoint p = e->pos();
    // Only inside the plot margins; the right and bottom bounds include the last plot pixel.
    const bool inPlot = p.x() >= m_leftMargin && p.x() <= width() - m_rightMargin - 1
        && p.y() >= m_topMargin && p.y() <= height() - m_bottomMargin - 1;
    if (!inPlot || !eqSet() || !plotUsable())
        return;
    fillContextMenu();
    m_pContextMenu->exec(e->globalPos());
}

void EQWidget::fillContextMenu()
{
    const EQSet *set = eqSet();
    m_pContextMenu->clear();
    if (!set)
        return;
    const int tab = getTabType();
    if (tab == kMainTab || tab == kSurTab) {
        // editMode 2 is the linked state set by onClickLinkButton, where both groups are the same
        // and copying is disabled.
        m_pCopyR2LAction->setEnabled(set->editMode != 2);
        m_pCopyL2RAction->setEnabled(set->editMode != 2);
        m_pContextMenu->addAction(m_pCopyR2LAction);
        m_pContextMenu->addAction(m_pCopyL2RAction);
    }
    const bool bypassed = set->isBypassed();
    m_pBypassAllAction->setText(bypassed ? tr("EQ Bypassed") : tr("Bypass All"));
    m_pBypassAllAction->setChecked(bypassed);
    m_pContextMenu->addAction(m_pBypassAllAction);
    m_pContextMenu->addAction(m_pDeleteAllAction);
    const EQGroup &g = set->currentGroup();
    // A delete entry is offered only when the selection is the current parametric band; its label
    // counts from 1.
    if (g.selectedCurve == g.currentPeq) {
        m_pDeleteFilterAction->setText(tr("Delete EQ Filter-%1").arg(g.currentPeq + 1));
        m_pContextMenu->addAction(m_pDeleteFilterAction);
    }
}

void EQWidget::onBypassClicked()
{
    EQSet *set = eqSet();
    if (!set)
        return;
    EQGroup &g = set->currentGroup();
    g.bypass = !g.bypass;
    sendBypass(g.bypass);
    requestRedraw(1);
}

void EQWidget::onDeleteAllClicked()
{
    EQSet *set = eqSet();
    if (!set)
        return;
    if (BoxButtons::confirm(this, tr("Warning"), tr("Do you want to delete all of the EQ Filters?"))) {
        set->currentGroup().deleteAll();
        sendDeleteAll();
    }
    // Refreshes whether or not the deletion was confirmed.
    refreshEQControls();
}

void EQWidget::onDeleteClicked()
{
    EQSet *set = eqSet();
    if (!set)
        return;
    EQGroup &g = set->currentGroup();
    const int band = g.currentPeq;
    EQFilter *f = bandAt(g, band);
    if (!f)
        return;
    // A disabled band is deleted without asking; an enabled one needs confirmation.
    if (f->enabled
        && !BoxButtons::confirm(this, tr("Warning"), tr("Do you want to delete the EQ Filter-%1?").arg(band + 1)))
        return;
    EQControlPanel::deleteBand(*set, band);
    sendDeleteFilter(band);
    refreshEQControls();
}

// Copies the whole group, selection included, over the other of the two groups. The controls are
// refreshed only when the overwritten group is the one being edited.
void EQWidget::copyGroup(int from)
{
    EQSet *set = eqSet();
    if (!set)
        return;
    const int to = 1 - from;
    set->groups[size_t(to)] = set->groups[size_t(from)];
    if (set->editMode == to)
        refreshEQControls();
}

void EQWidget::onCopyR2L()
{
    // Group 1 is R, as in onClickRButton.
    copyGroup(1);
}

void EQWidget::onCopyL2R()
{
    copyGroup(0);
}

// Does nothing when already linked or when the dialog is cancelled.
void EQWidget::onClickLinkButton()
{
    EQSet *set = eqSet();
    if (!set || set->editMode == 2)
        return;
    LRLinkDialog dialog(this);
    dialog.setMicMode(getTabType() == kMicTab);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    setLinkFlags(2);
    const int oldMode = set->editMode;
    int kept = oldMode;
    // Choice 0 keeps L and 1 keeps R; any other choice keeps the group being edited. For example,
    // editing R with choice 0 copies L over R and refreshes, because the shown group changed.
    if (dialog.m_choice == 0)
        kept = 0;
    else if (dialog.m_choice == 1)
        kept = 1;
    set->groups[size_t(1 - kept)] = set->groups[size_t(kept)];
    set->editMode = 2;
    sendLink(kept);
    if (kept != oldMode)
        refreshEQControls();
    notifyPage();
}

void EQWidget::onClickLButton()
{
    showChannel(0);
}

void EQWidget::onClickRButton()
{
    showChannel(1);
}

// Leaves the linked state or switches channel; a press on the channel already shown does nothing.
void EQWidget::showChannel(int channel)
{
    EQSet *set = eqSet();
    if (!set || set->editMode == channel)
        return;
    const int oldMode = set->editMode;
    // While linked, only the first group was edited, so it is copied to the second before the two
    // separate.
    if (oldMode == 2)
        set->groups[1] = set->groups[0];
    setLinkFlags(channel);
    set->editMode = channel;
    sendUnlink(channel);
    // Linked, the first group was shown: only a change to or from the second one shows another.
    if (channel == 1 || oldMode == 1)
        refreshEQControls();
    notifyPage();
}
