#include "AppSaveDialog.h"
#include "AppStyle.h"
#include "BackgroundFrame.h"
#include "BoxButtons.h"
#include "ButtonLabel.h"
#include "BoxAnswerer.h"
#include "DeviceSettingDialog.h"
#include "EQButton.h"
#include "GroupFrame.h"
#include "ERConfigureDialog.h"
#include "LRLinkDialog.h"
#include "MSSaveDialog.h"
#include "LogCapture.h"
#include "MainWidget.h"
#include "MarkButton.h"
#include "MicEQEditDialog.h"
#include "PasswordSettingDialog.h"
#include "PixmapImage.h"
#include "RecallDialog.h"
#include "ScreenPicture.h"
#include "SimDevice.h"
#include "SliderCaption.h"
#include "SpeakerEQEditDialog.h"
#include "StoreConfigureDialog.h"
#include "StoreDialog.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"
#include "UserLoginDialog.h"
#include "WindowOnScreen.h"
#include "YesNoQuestion.h"

#include "DeviceManagerThread.h"

#include <QAction>
#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

QAction *action(QWidget *window, const QString &text)
{
    for (QAction *a : window->findChildren<QAction *>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QMenu *menu(QWidget *window, const QString &title)
{
    for (QMenu *m : window->findChildren<QMenu *>()) {
        if (m->title() == title)
            return m;
    }
    return nullptr;
}

QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

// The window's widgets of type W that are shown.
template <typename W>
QList<W *> shownChildren(QWidget *window)
{
    QList<W *> shown = window->findChildren<W *>();
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](W *w) { return !w->isVisible(); }), shown.end());
    return shown;
}

// Combo boxes shown whose current text is wider than the field it is drawn in.
QStringList clippedCombos(QWidget *window)
{
    QStringList clipped;
    for (QComboBox *box : shownChildren<QComboBox>(window)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = box->currentText();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, box);
        // The label is drawn one pixel inside the field on each side.
        if (box->fontMetrics().horizontalAdvance(box->currentText()) > field.width() - 2)
            clipped << box->currentText();
    }
    return clipped;
}

// The texts a box shows at both ends of its range; its value is put back without a signal.
template <typename Box>
QStringList endTexts(Box *box)
{
    const QSignalBlocker quiet(box);
    const auto value = box->value();
    QStringList texts;
    for (const auto end : {box->minimum(), box->maximum()}) {
        box->setValue(end);
        texts << box->text();
    }
    box->setValue(value);
    return texts;
}

// Spin boxes shown that clip a text of their range: the line edit inside keeps 2 px on each
// side and one for the cursor.
QStringList clippedSpinBoxes(QWidget *window)
{
    QStringList clipped;
    for (QAbstractSpinBox *box : shownChildren<QAbstractSpinBox>(window)) {
        QStringList texts;
        if (auto *spin = qobject_cast<QSpinBox *>(box))
            texts = endTexts(spin);
        else if (auto *spin = qobject_cast<QDoubleSpinBox *>(box))
            texts = endTexts(spin);
        const QLineEdit *edit = box->findChild<QLineEdit *>();
        const QFontMetrics metrics = edit->fontMetrics();
        const int room = edit->width() - 5;
        for (const QString &text : texts) {
            if (metrics.horizontalAdvance(text) > room)
                clipped << QStringLiteral("%1 in %2 px").arg(text).arg(box->width());
        }
    }
    return clipped;
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

QString cut(const QString &text, const QSize &needed, const QRect &room)
{
    return QStringLiteral("\"%1\" needs %2x%3 in %4x%5")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// One line of a word-wrapped label as the label draws it: its characters, its letters' box and
// the line's own top.
struct ShownLine
{
    QString text;
    QRectF letters;
    qreal top;
};

// A rectangle of widget's coordinates in the device pixels of its window.
QRectF inDevicePixels(const QRectF &r, const QWidget *widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    const QRectF at = r.translated(widget->mapTo(widget->window(), QPoint()));
    return QRectF(at.topLeft() * ratio, at.size() * ratio);
}

// The window's device pixels that letters at a rectangle of widget's coordinates reach into:
// their smoothing paints each of them. An edge on a pixel's edge but for rounding noise (a box
// found from ink, scaled to logical and back) is on it.
QRect reachedPixels(const QRectF &letters, const QWidget *widget)
{
    const auto edge = [](qreal x) { return qFuzzyIsNull(x - qRound(x)) ? qreal(qRound(x)) : x; };
    const QRectF at = inDevicePixels(letters, widget);
    return QRect(QPoint(int(std::floor(edge(at.left()))), int(std::floor(edge(at.top())))),
                 QPoint(int(std::ceil(edge(at.right()))) - 1, int(std::ceil(edge(at.bottom()))) - 1));
}

// The window's device pixels that a picture drawn unsmoothed over a rectangle of widget's
// coordinates fills: from its rounded top left to its rounded bottom right, as the raster engine
// scales it.
QRect filledPixels(const QRect &rect, const QWidget *widget)
{
    const QRectF at = inDevicePixels(rect, widget);
    return QRect(QPoint(qRound(at.left()), qRound(at.top())),
                 QPoint(qRound(at.right()) - 1, qRound(at.bottom()) - 1));
}

// The union of the line's glyphs' own boxes (a run's box is the line's), as the font draws
// them at the device pixel ratio: its glyphs there are boxed in whole device pixels.
QRectF lettersOf(const QTextLine &line, const QPointF &layoutAt, qreal ratio)
{
    QRectF box;
    for (const QGlyphRun &run : line.glyphRuns()) {
        QRawFont font = run.rawFont();
        font.setPixelSize(font.pixelSize() * ratio);
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            const QRectF glyph = font.boundingRect(glyphs[i]);
            box |= QRectF(glyph.topLeft() / ratio, glyph.size() / ratio).translated(positions[i]);
        }
    }
    return box.translated(layoutAt);
}

// The lines of a plain-text label where it draws them, in its parent's coordinates: laid out as
// the painter lays them out (a line every line height plus the font's leading, on whole pixels)
// and aligned in the label's room as the label aligns them.
QVector<ShownLine> plainLines(const QLabel *label)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    QString text = label->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(label->font()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    const Qt::Alignment align = label->alignment();
    qreal top = room.top();
    if (align & Qt::AlignBottom)
        top += room.height() - height;
    else if (align & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    QVector<ShownLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = room.left();
        if (align & Qt::AlignRight)
            left += room.width() - line.horizontalAdvance();
        else if (align & Qt::AlignHCenter)
            left += (room.width() - line.horizontalAdvance()) / 2;
        lines.append({text.mid(line.textStart(), line.textLength()),
                      lettersOf(line, QPointF(label->pos()) + QPointF(left, top), label->devicePixelRatioF()),
                      label->y() + top + line.y()});
    }
    return lines;
}

// The lines a slider's caption paints, found from its ink, in its parent's coordinates: one
// line to each run of inked rows, its letters the run's box. Where there are as many runs as
// laid-out lines, each takes its line's text and the top that puts that line's letters where
// its ink begins; else every run holds the whole text and its top is its ink's.
QVector<ShownLine> paintedLines(SliderCaption *caption)
{
    const QVector<ShownLine> laidOut = plainLines(caption);
    const QVector<QRectF> runs = inkRuns(caption);
    QVector<ShownLine> lines;
    for (int i = 0; i < runs.size(); ++i) {
        const QRectF letters = runs[i].translated(caption->pos());
        if (runs.size() == laidOut.size())
            lines.append({laidOut[i].text, letters,
                          letters.top() - (laidOut[i].letters.top() - laidOut[i].top)});
        else
            lines.append({caption->text(), letters, letters.top()});
    }
    return lines;
}

// The lines a plain-text label shows: a slider's caption's as it paints them, another's as
// laid out.
QVector<ShownLine> shownLines(QLabel *label)
{
    if (auto *caption = dynamic_cast<SliderCaption *>(label))
        return paintedLines(caption);
    return plainLines(label);
}

// Labels shown whose text does not fit inside them: wider than a label that does not wrap,
// taller than a label that does; titles in the size they are drawn at. The last line's descent
// and the ascent above the tallest letter may reach out of a label no taller than its letters.
// A slider's caption is checked by its ink (misdrawnCaptions).
QStringList clippedLabels(QWidget *window)
{
    QStringList clipped;
    for (QLabel *label : shownChildren<QLabel>(window)) {
        if (label->text().isEmpty() || dynamic_cast<SliderCaption *>(label))
            continue;
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        auto *title = dynamic_cast<ButtonLabel *>(label);
        const QFontMetrics metrics(title ? title->titleFont() : label->font());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // A rich text is laid out by the label's own document; its lines are checked apart.
        if (isRichText(label))
            continue;
        const QSize needed = metrics.boundingRect(room, flags, label->text()).size();
        const int aboveLetters = metrics.ascent() + metrics.tightBoundingRect(label->text()).top();
        if (needed.width() > room.width()
            || needed.height() - metrics.descent() - aboveLetters > room.height())
            clipped << cut(label->text(), needed, room);
    }
    return clipped;
}

// Buttons shown whose text and icon are wider than the room their style leaves for them.
QStringList clippedButtons(QWidget *window)
{
    QStringList clipped;
    for (QAbstractButton *button : shownChildren<QAbstractButton>(window)) {
        if (button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        int indicator = 0;
        if (qobject_cast<QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else
            indicator = option.icon.isNull() ? 0 : option.iconSize.width() + 4;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QSize needed(button->fontMetrics().horizontalAdvance(button->text()) + indicator,
                           button->fontMetrics().height());
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << cut(button->text(), needed, room);
    }
    return clipped;
}

// Tabs whose text is wider than the tab.
QStringList clippedTabs(QWidget *window)
{
    QStringList clipped;
    for (QTabBar *bar : shownChildren<QTabBar>(window)) {
        for (int i = 0; i < bar->count(); ++i) {
            const QRect room = bar->tabRect(i);
            const QSize needed(bar->fontMetrics().horizontalAdvance(bar->tabText(i)),
                               bar->fontMetrics().height());
            if (needed.width() > room.width() || needed.height() > room.height())
                clipped << cut(bar->tabText(i), needed, room);
        }
    }
    return clipped;
}

// What a widget shows in its parent's coordinates: a label its text, a check or radio button
// its indicator and text, every other widget itself.
QRect shownRect(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (!label->pixmap(Qt::ReturnByValue).isNull() || label->text().isEmpty() || isRichText(label))
            return label->geometry();
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = label->fontMetrics().boundingRect(room, flags, label->text());
        return text.translated(label->pos());
    }
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (button && (qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button))) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(
            qobject_cast<QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                                 : QStyle::SE_CheckBoxContents,
            &option, button);
        const int right = contents.left() + button->fontMetrics().horizontalAdvance(button->text());
        return QRect(button->pos(), QSize(std::min(right + 1, button->width()), button->height()));
    }
    return widget->geometry();
}

// Where a widget must stay: a value box inside the group frame beside it that holds its
// centre (a frame taller than the box, not a line), everything else inside its parent.
QRect room(QWidget *child)
{
    QWidget *parent = child->parentWidget();
    if (qobject_cast<QAbstractSpinBox *>(child) || qobject_cast<QComboBox *>(child)
        || qobject_cast<QLineEdit *>(child)) {
        const auto frames = parent->findChildren<GroupFrame *>(QString(), Qt::FindDirectChildrenOnly);
        for (GroupFrame *frame : frames) {
            const QRect f = frame->geometry();
            if (frame->isVisible() && f.height() > child->height()
                && f.contains(child->geometry().center()))
                return frame->geometry();
        }
    }
    return parent->rect();
}

// Widgets shown whose face reaches out of their parent or frame.
QStringList outsideParent(QWidget *window)
{
    QStringList outside;
    for (QWidget *child : shownChildren<QWidget>(window)) {
        if (child->isWindow() || !child->parentWidget())
            continue;
        const QRect shown = shownRect(child);
        const QRect inside = room(child);
        if (!inside.contains(shown))
            outside << QStringLiteral("%1 %2 shows %3,%4 %5x%6 in %7,%8 %9x%10")
                           .arg(QLatin1String(child->metaObject()->className()), child->objectName())
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(inside.x())
                           .arg(inside.y())
                           .arg(inside.width())
                           .arg(inside.height());
    }
    return outside;
}

// The slider's handle, in its parent's coordinates, as it stands at position; the slider's
// value is left alone.
QRect handleAt(const QSlider *slider, int position)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    option.upsideDown = slider->orientation() == Qt::Vertical ? !slider->invertedAppearance()
                                                              : slider->invertedAppearance();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .translated(slider->pos());
}

// Room a text keeps from its widget's edges, and a value box from its frame and neighbours.
constexpr int kTitlePadding = 3;  // a title's text from its bar's border, inside the style's padding
constexpr int kButtonPadding = 3; // a button's text from its face's border
constexpr int kFrameBevel = 4;    // the group frame's bevelled border
constexpr int kBoxMargin = 3;     // a value box from that bevel
constexpr int kBoxGap = 6;        // between two value boxes side by side
constexpr int kTextLead = 2;      // the line edit's margin left of a box's text
constexpr int kArrowClearance = 4; // a box's text, with its cursor, from the arrows

// Titles whose text comes nearer their bar's border than the padding.
QStringList titlesWithoutPadding(QWidget *window)
{
    QStringList tight;
    for (QLabel *label : shownChildren<QLabel>(window)) {
        auto *title = dynamic_cast<ButtonLabel *>(label);
        if (!title)
            continue;
        const int needed =
            QFontMetrics(title->titleFont()).horizontalAdvance(title->text()) + 2 * kTitlePadding;
        if (!title->text().isEmpty() && needed > title->contentsRect().width())
            tight << QStringLiteral("title \"%1\" needs %2 px in %3")
                         .arg(title->text())
                         .arg(needed)
                         .arg(title->contentsRect().width());
    }
    return tight;
}

// Push buttons whose text comes nearer their face's border than the padding.
QStringList buttonsWithoutPadding(QWidget *window)
{
    QStringList tight;
    for (QPushButton *button : shownChildren<QPushButton>(window)) {
        // The band keys are 20 px squares by design; their numbers stand clear of the key's
        // bevel drawn in its picture.
        if (button->text().isEmpty() || button->objectName() == QLatin1String("m_pEQButton"))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed =
            button->fontMetrics().horizontalAdvance(button->text()) + 2 * kButtonPadding;
        if (needed > room.width())
            tight << QStringLiteral("button \"%1\" needs %2 px in %3")
                         .arg(button->text())
                         .arg(needed)
                         .arg(room.width());
    }
    return tight;
}

// The inside of the group frame a value box stands on, clear of the bevel by the margin; a
// null rectangle for a box on no frame.
QRect frameInside(QAbstractSpinBox *box)
{
    QWidget *parent = box->parentWidget();
    QRect frame;
    if (dynamic_cast<GroupFrame *>(parent))
        frame = parent->rect();
    for (GroupFrame *f : parent->findChildren<GroupFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (f->isVisible() && f->height() > box->height() && f->geometry().contains(box->geometry().center()))
            frame = f->geometry();
    }
    const int inset = kFrameBevel + kBoxMargin;
    return frame.isNull() ? frame : frame.adjusted(inset, inset, -inset, -inset);
}

// Value boxes nearer their frame's border than the margin or nearer the next box of their row
// than the gap.
QStringList boxesWithoutMargin(QWidget *window)
{
    QStringList tight;
    const QList<QAbstractSpinBox *> boxes = shownChildren<QAbstractSpinBox>(window);
    for (QAbstractSpinBox *box : boxes) {
        const QRect r = box->geometry();
        const QRect inside = frameInside(box);
        if (!inside.isNull() && !inside.contains(r))
            tight << QStringLiteral("box \"%1\" at %2 outside %3").arg(box->text(), rectText(r), rectText(inside));
        for (QAbstractSpinBox *next : boxes) {
            const QRect n = next->geometry();
            if (next->parentWidget() == box->parentWidget() && n.left() > r.left()
                && n.top() <= r.bottom() && n.bottom() >= r.top() && n.left() - r.right() - 1 < kBoxGap)
                tight << QStringLiteral("boxes \"%1\" at %2 and \"%3\" at %4 too near")
                             .arg(box->text(), rectText(r), next->text(), rectText(n));
        }
    }
    return tight;
}

// Spin boxes whose texts at the ends of their range do not keep clear of the arrows in the
// edit field the style gives them.
QStringList textsOnTheArrows(QWidget *window)
{
    QStringList tight;
    for (QAbstractSpinBox *box : shownChildren<QAbstractSpinBox>(window)) {
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.frame = box->hasFrame();
        option.buttonSymbols = box->buttonSymbols();
        option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField
                             | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        const QRect field = box->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                         QStyle::SC_SpinBoxEditField, box);
        QStringList texts;
        if (auto *spin = qobject_cast<QSpinBox *>(box))
            texts = endTexts(spin);
        else if (auto *spin = qobject_cast<QDoubleSpinBox *>(box))
            texts = endTexts(spin);
        for (const QString &text : texts) {
            const int needed = kTextLead + box->fontMetrics().horizontalAdvance(text) + kArrowClearance;
            if (needed > field.width())
                tight << QStringLiteral("\"%1\" needs %2 px in a %3 px field").arg(text).arg(needed).arg(field.width());
        }
    }
    return tight;
}

// Value and combo boxes that a sibling slider's handle covers at either end of its range.
QStringList boxesUnderHandles(QWidget *window)
{
    QList<QWidget *> boxes;
    for (QAbstractSpinBox *box : shownChildren<QAbstractSpinBox>(window))
        boxes << box;
    for (QComboBox *box : shownChildren<QComboBox>(window))
        boxes << box;
    QStringList covered;
    for (QSlider *slider : shownChildren<QSlider>(window)) {
        for (const int position : {slider->minimum(), slider->maximum()}) {
            const QRect handle = handleAt(slider, position);
            for (QWidget *box : boxes) {
                if (box->parentWidget() == slider->parentWidget() && box->geometry().intersects(handle))
                    covered << QStringLiteral("%1 at %2 under the handle at %3 (%4)")
                                   .arg(QString::fromLatin1(box->metaObject()->className()),
                                        rectText(box->geometry()), rectText(handle))
                                   .arg(position);
            }
        }
    }
    return covered;
}

// Every text of the window that touches its edge, every value box on its frame's border or
// its neighbour, and every box a slider's handle covers.
QStringList touchingEdges(QWidget *window)
{
    return titlesWithoutPadding(window) + buttonsWithoutPadding(window) + boxesWithoutMargin(window)
           + textsOnTheArrows(window) + boxesUnderHandles(window);
}

// The lines of a word-wrapped label: rich text as a text document lays it out, plain text as
// the label shows it.
QVector<ShownLine> wrappedLines(QLabel *label)
{
    if (!isRichText(label))
        return shownLines(label);
    QVector<ShownLine> lines;
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    document.setTextWidth(label->contentsRect().width() - 2 * label->margin());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.append({block.text().mid(line.textStart(), line.textLength()),
                          lettersOf(line, layout->position(), label->devicePixelRatioF()),
                          layout->position().y() + line.y()});
        }
    }
    return lines;
}

// Label texts whose letters touch a slider's handle beside them where it stands or at either
// end of its range, no blank device pixel between them; a rich text by the box it takes.
QStringList touchingHandles(QWidget *window)
{
    QStringList touching;
    for (QSlider *slider : shownChildren<QSlider>(window)) {
        for (QLabel *label : slider->parentWidget()->findChildren<QLabel *>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QVector<ShownLine> lines =
                isRichText(label)
                    ? QVector<ShownLine>{{label->text(), QRectF(shownRect(label)), qreal(shownRect(label).y())}}
                    : shownLines(label);
            const QWidget *parent = slider->parentWidget();
            for (const int position :
                 {slider->sliderPosition(), slider->minimum(), slider->maximum()}) {
                const QRect handle = handleAt(slider, position);
                const QRect handlePixels = filledPixels(handle, parent);
                for (const ShownLine &line : lines) {
                    if (reachedPixels(line.letters, parent).adjusted(-1, -1, 1, 1).intersects(handlePixels))
                        touching << QStringLiteral("\"%1\" touches the handle at %2 (%3): \"%4\" at %5")
                                        .arg(label->text(), rectText(handle))
                                        .arg(position)
                                        .arg(line.text, rectText(line.letters.toAlignedRect()));
                }
            }
        }
    }
    touching.removeDuplicates();
    return touching;
}

// Word-wrapped labels shown with a line whose letters touch the next line's: a blank pixel
// row stands between them. A caption's lines that touch paint one run of ink, which
// misdrawnCaptions counts; its runs of ink have blank rows between them.
QStringList touchingLines(QWidget *window)
{
    QStringList touching;
    for (QLabel *label : shownChildren<QLabel>(window)) {
        if (!label->wordWrap() || label->text().isEmpty() || dynamic_cast<SliderCaption *>(label))
            continue;
        const QVector<ShownLine> lines = wrappedLines(label);
        for (int i = 1; i < lines.size(); ++i) {
            const QRectF &above = lines[i - 1].letters;
            const QRectF &below = lines[i].letters;
            if (!above.isEmpty() && !below.isEmpty() && below.top() < above.bottom() + 1)
                touching << QStringLiteral("\"%1\" line %2 touches the line above (%3 < %4)")
                                .arg(label->text())
                                .arg(i + 1)
                                .arg(below.top())
                                .arg(above.bottom() + 1);
        }
    }
    return touching;
}

// Slider captions whose ink does not show their laid-out lines one by one and whole: fewer
// runs of ink than lines where no blank row parts two lines, more where ink stands apart from
// the lines, and a line's ink smaller than its letters (cut off by the box) or larger (ink
// beside them) by more than a row or column of smoothing at each side. Ink that reaches the
// box's first or last row or a side column and is less tall or wide than its letters' whole
// rows or columns is cut there. Rows and columns are the window's device pixels: at a
// fractional ratio the box may begin or end inside one, which then counts as its first or last
// and may be clipped whole, so the letters may lose it.
QStringList misdrawnCaptions(QWidget *window)
{
    QStringList misdrawn;
    for (SliderCaption *caption : shownChildren<SliderCaption>(window)) {
        if (caption->text().isEmpty())
            continue;
        const qreal ratio = caption->devicePixelRatioF();
        const QRectF box = inDevicePixels(caption->geometry(), caption->parentWidget());
        // A row or column of smoothing at each side. At a fractional ratio the glyphs' device
        // positions differ in their fractions and each is drawn at a whole pixel: one more.
        const qreal slack = 2 + (qFuzzyCompare(ratio, std::round(ratio)) ? 0 : 1);
        // An edge of the box inside a device pixel: its clip may take that pixel whole.
        const auto rounding = [](qreal edge) { return qFuzzyIsNull(edge - qRound(edge)) ? 0 : 1; };
        const QVector<ShownLine> laidOut = plainLines(caption);
        const QVector<ShownLine> painted = paintedLines(caption);
        if (painted.size() < laidOut.size())
            misdrawn << QStringLiteral("\"%1\" paints its %2 lines in %3 runs of ink: no blank row between two")
                            .arg(caption->text())
                            .arg(laidOut.size())
                            .arg(painted.size());
        else if (painted.size() > laidOut.size())
            misdrawn << QStringLiteral("\"%1\" paints %2 runs of ink for its %3 lines")
                            .arg(caption->text())
                            .arg(painted.size())
                            .arg(laidOut.size());
        if (painted.size() != laidOut.size())
            continue;
        for (int i = 0; i < painted.size(); ++i) {
            const QRect run = reachedPixels(painted[i].letters, caption->parentWidget());
            const QSize ink = run.size();
            const QSizeF letters = laidOut[i].letters.size() * ratio;
            const int rows = int(std::floor(letters.height()));
            const int columns = int(std::floor(letters.width()));
            const bool cutAbove = run.top() - box.top() < 1 && ink.height() < rows - rounding(box.top());
            const bool cutBelow =
                box.bottom() - (run.bottom() + 1) < 1 && ink.height() < rows - rounding(box.bottom());
            const bool cutLeft = run.left() - box.left() < 1 && ink.width() < columns - rounding(box.left());
            const bool cutRight =
                box.right() - (run.right() + 1) < 1 && ink.width() < columns - rounding(box.right());
            if (cutAbove || cutBelow || cutLeft || cutRight || ink.width() < letters.width() - slack
                || ink.height() < letters.height() - slack)
                misdrawn << QStringLiteral("\"%1\" draws \"%2\" cut to %3 of its letters' %4x%5 device pixels")
                                .arg(caption->text(), painted[i].text, rectText(run))
                                .arg(letters.width())
                                .arg(letters.height());
            else if (ink.width() > letters.width() + slack || ink.height() > letters.height() + slack)
                misdrawn << QStringLiteral("\"%1\" paints ink at %2 beside \"%3\" of letters %4x%5 device pixels")
                                .arg(caption->text(), rectText(run), painted[i].text)
                                .arg(letters.width())
                                .arg(letters.height());
        }
    }
    return misdrawn;
}

// One-line plain labels of a row (boxes of one parent with the same top) that draw their line
// higher or lower than the row's first. A caption's line is found from its ink, in whole device
// rows, so where either line is a caption's a device row either way is smoothing.
QStringList unevenRows(QWidget *window)
{
    struct RowLine
    {
        qreal top;
        bool fromInk;
    };
    QStringList uneven;
    QMap<QPair<QWidget *, int>, RowLine> rowLines;
    for (QLabel *label : shownChildren<QLabel>(window)) {
        if (label->text().isEmpty() || isRichText(label) || plainLines(label).size() != 1)
            continue;
        const QVector<ShownLine> lines = shownLines(label);
        if (lines.size() != 1)
            continue;
        const RowLine line{lines.first().top, dynamic_cast<SliderCaption *>(label) != nullptr};
        const auto row = qMakePair(label->parentWidget(), label->y());
        const RowLine first = rowLines.value(row, line);
        rowLines.insert(row, first);
        const qreal apart = std::abs(line.top - first.top);
        const qreal pixel = 1 / label->devicePixelRatioF();
        const bool even = line.fromInk || first.fromInk ? apart < pixel || qFuzzyCompare(apart, pixel)
                                                        : qFuzzyCompare(line.top, first.top);
        if (!even)
            uneven << QStringLiteral("\"%1\" draws its line at %2, its row at %3")
                          .arg(label->text())
                          .arg(line.top)
                          .arg(first.top);
    }
    return uneven;
}

// Word-wrapped labels shown whose last line holds a single Chinese character.
QStringList orphanedCharacters(QWidget *window)
{
    QStringList orphaned;
    for (QLabel *label : shownChildren<QLabel>(window)) {
        if (!label->wordWrap() || label->text().isEmpty())
            continue;
        const QVector<ShownLine> lines = wrappedLines(label);
        const QString last = lines.size() > 1 ? lines.last().text.trimmed() : QString();
        if (last.size() == 1 && last.at(0).script() == QChar::Script_Han)
            orphaned << QStringLiteral("\"%1\" leaves \"%2\" alone on its last line").arg(label->text(), last);
    }
    return orphaned;
}

// Texts measured wider than their widget that still show whole, and why.
struct AcceptedCut
{
    const char *text;
    const char *reason;
};
const AcceptedCut kAcceptedCuts[] = {
    {"\"MIC A\"", "the letters' side bearings, not their ink, pass the 0.032 W label by a pixel"},
};

// Every text of the window cut by its widget, touching a slider's handle, painted off its lines
// or out of its row, and every widget cut by its parent, but for the accepted ones.
QStringList cutTexts(QWidget *window)
{
    QStringList cuts = clippedCombos(window) + clippedSpinBoxes(window) + clippedLabels(window)
                       + clippedButtons(window) + clippedTabs(window) + outsideParent(window)
                       + touchingHandles(window) + touchingLines(window) + orphanedCharacters(window)
                       + misdrawnCaptions(window) + unevenRows(window);
    for (const AcceptedCut &accepted : kAcceptedCuts)
        cuts.erase(std::remove_if(cuts.begin(), cuts.end(),
                                  [&](const QString &c) {
                                      return c.startsWith(QLatin1String(accepted.text));
                                  }),
                   cuts.end());
    return cuts;
}

// The dialogs of the program as their callers set them up before showing them.
struct DialogMaker
{
    const char *name;
    std::function<QDialog *(QWidget *parent)> make;
};

template <typename Dialog>
Dialog *withPresetRows(Dialog *dialog)
{
    const PresetList &list = g_pApp->deviceData.presetList;
    for (int i = 0; i < list.count(); ++i) {
        const PresetItem &entry = *list.item(i);
        if constexpr (std::is_same_v<Dialog, RecallDialog>)
            dialog->addPresetRow(QString::number(i + 1), entry.locked, entry.readable,
                                 entry.name());
        else
            dialog->addPresetRow(QString::number(i + 1), entry.locked, entry.name());
    }
    dialog->selectPreset(list.currentIndex());
    return dialog;
}

PasswordSettingDialog *password(QWidget *parent, int mode)
{
    auto *dialog = new PasswordSettingDialog(parent);
    dialog->setMode(mode);
    return dialog;
}

LRLinkDialog *link(QWidget *parent, bool mic)
{
    auto *dialog = new LRLinkDialog(parent);
    dialog->setMicMode(mic);
    return dialog;
}

const DialogMaker kDialogs[] = {
    {"recall", [](QWidget *p) { return withPresetRows(new RecallDialog(p)); }},
    {"store", [](QWidget *p) { return withPresetRows(new StoreDialog(p)); }},
    {"exit save", [](QWidget *p) { return withPresetRows(new AppSaveDialog(p)); }},
    {"type save", [](QWidget *) { return withPresetRows(new MSSaveDialog); }},
    {"auto-lock password", [](QWidget *p) { return password(p, 0); }},
    {"installer password", [](QWidget *p) { return password(p, 3); }},
    {"login", [](QWidget *p) { return new UserLoginDialog(p); }},
    {"device setting", [](QWidget *p) { return new DeviceSettingDialog(p); }},
    {"remote", [](QWidget *p) {
         auto *dialog = new ERConfigureDialog(p);
         dialog->m_pSetting = &g_pApp->deviceData.erSetting;
         dialog->loadFromSetting();
         return dialog;
     }},
    {"preset store configuration", [](QWidget *p) { return new StoreConfigureDialog(p); }},
    {"left right link", [](QWidget *p) { return link(p, false); }},
    {"mic link", [](QWidget *p) { return link(p, true); }},
    {"mic type editor", [](QWidget *) {
         auto *dialog = new MicEQEditDialog;
         dialog->setMicChannel(1);
         dialog->refreshTypeName();
         return dialog;
     }},
    {"speaker type editor", [](QWidget *) {
         auto *dialog = new SpeakerEQEditDialog;
         dialog->refreshTypeName();
         return dialog;
     }},
};

// Runs opens and takes the first message box it shows: grabbed as shown into shot, what
// cutTexts finds in it, then closed. A box that never shows is a fault too.
QStringList boxCuts(const std::function<void()> &opens, const QString &shot)
{
    QStringList cuts{QStringLiteral("no box shown")};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        grabForLook(*box, shot);
        cuts = cutTexts(box);
        box->reject();
    });
    poll.start(10);
    opens();
    return cuts;
}

// How much a picture may differ from its twice-size drawing halved: text and edges fall a
// little differently at each size.
constexpr qreal kTwiceSizeDifference = 10;

// A widget of the main window or of a type editor that shows a picture.
using PicturePlace = std::function<QWidget *(MainWidget &window, QWidget &editor)>;

} // namespace

Q_DECLARE_METATYPE(PicturePlace)

// The main window as main() builds it: style sheet and font first, the device unplugged.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startsFixedInChinese();
    void languageSwitching_data();
    void languageSwitching();
    void menus_data();
    void menus();
    void keyChord();
    void flagsReadWhenAboutOpens_data();
    void flagsReadWhenAboutOpens();
    void aboutBox();
    void picturesExist_data();
    void picturesExist();
    void highlightGrey_data();
    void highlightGrey();
    void emptyTabWidgetPaintsNothing();
    void screenshot();
    void everyTabRendered_data();
    void everyTabRendered();
    void everyDialogFits_data();
    void everyDialogFits();
    void everyBoxFits_data();
    void everyBoxFits();
    void aboutHeadingBold_data();
    void aboutHeadingBold();
    void subCaptionsOnOneLine_data();
    void subCaptionsOnOneLine();
    void languageKeysDrawTheirPictureOnce_data();
    void languageKeysDrawTheirPictureOnce();
    void picturesDrawnForTheScreen_data();
    void picturesDrawnForTheScreen();
    void boxTextsOutlastAPendingLanguageChange_data();
    void boxTextsOutlastAPendingLanguageChange();
    void boxKeepsItsLastTwoCharactersTogether();
    void everyTabKeepsItsMargins_data();
    void everyTabKeepsItsMargins();
    void typeEditorsKeepTheirMargins_data();
    void typeEditorsKeepTheirMargins();
    void fitsTheScreen_data();
    void fitsTheScreen();

private:
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<MainWidget> m_window;
};

void TestMainWindow::initTestCase()
{
    SimDevice::instance().unplug();
    applyApplicationStyle(*g_pApp);
}

void TestMainWindow::init()
{
    g_pApp->deviceData.connected = false;
    g_pApp->loginRole = 0;
    m_log = std::make_unique<LogCapture>();
    m_window = std::make_unique<MainWidget>();
    g_pMainWidget = m_window.get();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindow::cleanup()
{
    m_window.reset();
    g_pApp->deviceData.connected = false;
    const QStringList problems = m_log->lines().filter(
        QRegularExpression(QStringLiteral("stylesheet|Could not|QPixmap|QPainter|Cannot|null"),
                           QRegularExpression::CaseInsensitiveOption));
    m_log.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestMainWindow::cleanupTestCase()
{
    QVERIFY(g_pDeviceThread->stop(5000));
}

void TestMainWindow::startsFixedInChinese()
{
    MainWidget &w = *m_window;
    QCOMPARE(w.size(), QSize(1024, 768));
    QCOMPARE(w.minimumSize(), QSize(1024, 768));
    QCOMPARE(w.maximumSize(), QSize(1024, 768));
    QCOMPARE(w.windowTitle(), QStringLiteral("TL450 - Zeltrano Entertainment"));
    QVERIFY(button(&w, "m_pChineseButton")->isChecked());
    QVERIFY(!button(&w, "m_pEnglishButton")->isChecked());
    auto *connect = w.findChild<MarkButton *>(QStringLiteral("connectButton"));
    QCOMPARE(connect->text(), QStringLiteral("已断开"));
    QVERIFY(!connect->markFlag());
    QVERIFY(!w.findChild<QMenuBar *>()->isNativeMenuBar());
}

void TestMainWindow::languageSwitching_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<bool>("english");
    QTest::newRow("none") << QString() << false;
    QTest::newRow("En") << QStringLiteral("E") << true;
    QTest::newRow("En Zh") << QStringLiteral("EZ") << false;
    QTest::newRow("En Zh En") << QStringLiteral("EZE") << true;
    QTest::newRow("Zh Zh") << QStringLiteral("ZZ") << false;
}

void TestMainWindow::languageSwitching()
{
    QFETCH(QString, clicks);
    QFETCH(bool, english);
    MainWidget &w = *m_window;
    for (QChar c : clicks)
        QTest::mouseClick(button(&w, c == QLatin1Char('E') ? "m_pEnglishButton" : "m_pChineseButton"),
                          Qt::LeftButton);
    QCOMPARE(button(&w, "m_pEnglishButton")->isChecked(), english);
    QCOMPARE(button(&w, "m_pChineseButton")->isChecked(), !english);

    struct Shown
    {
        const char *english;
        const char *chinese;
    };
    const Shown texts[] = {
        {"Store", "保存"},
        {"Recall", "调用"},
        {"Offline", "已断开"},
    };
    QStringList buttonTexts;
    for (QPushButton *b : w.findChildren<QPushButton *>())
        buttonTexts << b->text();
    for (const Shown &t : texts)
        QVERIFY2(buttonTexts.contains(QString::fromUtf8(english ? t.english : t.chinese)),
                 qPrintable(buttonTexts.join(QLatin1Char(','))));
    auto *preset = w.findChild<QLabel *>(QStringLiteral("WidgetLabel"));
    QCOMPARE(preset->text(), english ? QStringLiteral("User Preset") : QStringLiteral("  用户预设"));

    const Shown entries[] = {
        {"System Diagram", "系统流程图"},
        {"About", " 关于"},
        {"Exit", "退出"},
        {"Restore Factory Setting", "恢复工厂设置"},
        {"Save AFE", "保存当前反馈抑制"},
    };
    for (const Shown &t : entries)
        QVERIFY2(action(&w, QString::fromUtf8(english ? t.english : t.chinese)), english ? t.english : t.chinese);
    for (const Shown &t : {Shown{"File", "文件"}, Shown{"Tool", "工具"}, Shown{"AFE", "反馈抑制"}})
        QVERIFY(menu(&w, QString::fromUtf8(english ? t.english : t.chinese)));

    // Set once before any translation and never again.
    QCOMPARE(w.windowTitle(), QStringLiteral("TL450 - Zeltrano Entertainment"));
    QVERIFY(action(&w, QStringLiteral("Mic/Speaker setting")));
    QVERIFY(action(&w, QStringLiteral("Get DSP Log...")));
}

void TestMainWindow::menus_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("djLimited");   // the installer's commands disabled
    QTest::addColumn<bool>("installer");   // diagram and type editors offered
    QTest::newRow("offline") << false << 0 << false << false;
    QTest::newRow("offline after an installer") << false << 2 << false << false;
    QTest::newRow("DJ") << true << 0 << true << false;
    QTest::newRow("installer") << true << 2 << false << true;
}

void TestMainWindow::menus()
{
    QFETCH(bool, connected);
    QFETCH(int, role);
    QFETCH(bool, djLimited);
    QFETCH(bool, installer);
    MainWidget &w = *m_window;
    QTest::mouseClick(button(&w, "m_pEnglishButton"), Qt::LeftButton);
    g_pApp->deviceData.connected = connected;
    g_pApp->loginRole = role;
    for (const char *title : {"File", "Device", "Tool"}) {
        emit menu(&w, QString::fromLatin1(title))->aboutToShow();

        for (const char *always : {"Preset File...", "Device Setting...", "Export Current Setting", "Exit"}) {
            for (QAction *a : w.findChildren<QAction *>()) {
                if (a->text() == QLatin1String(always))
                    QVERIFY2(a->isEnabled() && a->isVisible(), always);
            }
        }
        for (const char *limited : {"Preset Store Configuration...", "Ext Remote Configuration...",
                                    "Set Installer Password...", "Restore Factory Setting", "Save AFE",
                                    "Clear AFE"})
            QVERIFY2(action(&w, QString::fromLatin1(limited))->isEnabled() == !djLimited, limited);
        QCOMPARE(action(&w, QStringLiteral("Device File..."))->isEnabled(), !djLimited);
        QCOMPARE(menu(&w, QStringLiteral("AFE"))->menuAction()->isEnabled(), !djLimited);
        QCOMPARE(action(&w, QStringLiteral("System Diagram"))->isVisible(), installer);
        for (const char *editor : {"Mic Type Setting...", "Speaker Type Setting..."}) {
            // A hidden action reports itself disabled.
            QVERIFY2(action(&w, QString::fromLatin1(editor))->isVisible() == installer, editor);
            QVERIFY2(action(&w, QString::fromLatin1(editor))->isEnabled() == installer, editor);
        }
        QVERIFY(!action(&w, QStringLiteral("Get DSP Log..."))->isVisible());
        QVERIFY(!action(&w, QStringLiteral("Mic/Speaker setting"))->isVisible());
    }
}

void TestMainWindow::keyChord()
{
    MainWidget &w = *m_window;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QAction *log = action(&w, QStringLiteral("Get DSP Log..."));
    QAction *masks = action(&w, QStringLiteral("Mic/Speaker setting"));
    for (bool visible : {true, false}) {
        QTest::keyClick(&w, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(log->isVisible(), visible);
        QCOMPARE(masks->isVisible(), visible);
    }
}

void TestMainWindow::flagsReadWhenAboutOpens_data()
{
    QTest::addColumn<QByteArray>("ini");     // empty: no file
    QTest::addColumn<bool>("logSentPacket"); // starting from on
    QTest::addColumn<bool>("shakeHand");     // starting from on
    QTest::newRow("no file") << QByteArray() << true << true;
    QTest::newRow("0") << QByteArray("[common]\nLogSentPacket=0\nShakeHandEnable=0\n") << false << false;
    QTest::newRow("ff") << QByteArray("[common]\nLogSentPacket=ff\nShakeHandEnable=1\n") << true << true;
    QTest::newRow("yes") << QByteArray("[common]\nLogSentPacket=yes\nShakeHandEnable=0\n") << true << false;
    QTest::newRow("empty") << QByteArray("[common]\nLogSentPacket=\n") << true << true;
    QTest::newRow("too large") << QByteArray("[common]\nLogSentPacket=100000000\n") << true << true;
    QTest::newRow("other group") << QByteArray("[setting]\nLogSentPacket=0\n") << true << true;
}

void TestMainWindow::flagsReadWhenAboutOpens()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, logSentPacket);
    QFETCH(bool, shakeHand);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    if (!ini.isEmpty()) {
        QFile file(QStringLiteral("tl450.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    g_pApp->logSentPacket = true;
    g_pApp->shakeHandEnable = true;
    g_pApp->saveToLockPreset = false;
    QTest::mouseClick(button(m_window.get(), "m_pEnglishButton"), Qt::LeftButton);
    BoxAnswerer answerer;
    m_window->about();
    QDir::setCurrent(previous);
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("About TL450")});
    QCOMPARE(bool(g_pApp->logSentPacket), logSentPacket);
    QCOMPARE(bool(g_pApp->shakeHandEnable), shakeHand);
    QVERIFY(!g_pApp->saveToLockPreset);
    g_pApp->logSentPacket = false;
    g_pApp->shakeHandEnable = true;
}

void TestMainWindow::aboutBox()
{
    // As the compiler writes its date and time: "Dec  6 2026 23:51:15".
    const QRegularExpression buildTime(QStringLiteral("[A-Z][a-z]{2} [ 123]\\d \\d{4} \\d{2}:\\d{2}:\\d{2}"));
    for (const char *language : {"m_pEnglishButton", "m_pChineseButton"}) {
        QTest::mouseClick(button(m_window.get(), language), Qt::LeftButton);
        BoxAnswerer answerer;
        m_window->about();
        QCOMPARE(answerer.boxes().size(), 1);
        const BoxAnswerer::Box &box = answerer.boxes().first();
        QCOMPARE(box.title, QStringLiteral("About TL450"));
        QVERIFY2(box.text.contains(QLatin1String("1.1.3.0")), qPrintable(box.text));
        // The program's own build time, which a build across midnight dates apart from this test's.
        QVERIFY2(box.text.contains(buildTime), qPrintable(box.text));
    }
}

void TestMainWindow::picturesExist_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << QStringLiteral(":Background.png") << QSize(991, 725);
    QTest::newRow("logo") << QStringLiteral(":Quilonix_logo.png") << QSize(147, 26);
    QTest::newRow("zh checked") << QStringLiteral(":/ChineseChecked.png") << QSize(88, 18);
    QTest::newRow("en checked") << QStringLiteral(":/EnglishChecked.png") << QSize(88, 20);
    QTest::newRow("zh unchecked") << QStringLiteral(":/ChineseUnchecked.png") << QSize(88, 19);
    QTest::newRow("en unchecked") << QStringLiteral(":/EnglishUnchecked.png") << QSize(81, 20);
    QTest::newRow("diagram") << QStringLiteral(":SystemDiagram.png") << QSize(1036, 292);
    QTest::newRow("group frame") << QStringLiteral(":FrameBackground.png") << QSize(128, 128);
    QTest::newRow("microphone") << QStringLiteral(":Mic.png") << QSize(200, 300);
    QTest::newRow("microphone badge") << QStringLiteral(":Mic-logo.png") << QSize(96, 24);
    QTest::newRow("speaker") << QStringLiteral(":Speaker.png") << QSize(200, 300);
    QTest::newRow("speaker badge") << QStringLiteral(":Speaker-logo.png") << QSize(96, 24);
    for (const char *band : {":EQButton-enable-focus.png", ":EQButton-disable-focus.png",
                             ":EQButton-enable-unfocus.png", ":EQButton-disable-unfocus.png"})
        QTest::newRow(band) << QString::fromLatin1(band) << QSize(20, 20);
    QTest::newRow("lock") << QStringLiteral(":lock.png") << QSize(16, 16);
    QTest::newRow("no lock") << QStringLiteral(":nullIcon.png") << QSize(16, 16);
    QTest::newRow("program icon") << QStringLiteral(":tl450.png") << QSize(64, 64);
    // Every other picture the style sheet names.
    QFile sheet(QStringLiteral(":tl450.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sheet.readAll());
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("url\\((:[^)]+)\\)")).globalMatch(text);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        QTest::newRow(qPrintable(name)) << name << QSize();
    }
}

// Each picture, and beside it the same drawing at twice its size for a scaled screen.
void TestMainWindow::picturesExist()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    if (size.isValid())
        QCOMPARE(image.size(), size);
    const QImage twice(pictureFor(name, 2));
    QVERIFY2(!twice.isNull(), qPrintable(pictureFor(name, 2)));
    QCOMPARE(twice.size(), image.size() * 2);
    const qreal difference = halvedDifference(image, twice);
    QVERIFY2(difference < kTwiceSizeDifference, qPrintable(QString::number(difference)));
}

void TestMainWindow::highlightGrey_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<int>>("greys");
    QTest::newRow("1014") << 1014 << QVector<int>{196, 204, 212, 216, 208, 199, 191, 194};
    QTest::newRow("500") << 500 << QVector<int>{203, 0, 0, 193};
}

void TestMainWindow::highlightGrey()
{
    QFETCH(int, width);
    QFETCH(QVector<int>, greys);
    TL450TabWidget tabs(nullptr);
    tabs.resize(width, 370);
    for (int i = 0; i < greys.size(); ++i) {
        if (greys[i])
            QCOMPARE(tabs.highlightGrey(i), greys[i]);
    }
}

void TestMainWindow::emptyTabWidgetPaintsNothing()
{
    QWidget plain;
    plain.resize(200, 100);
    TL450TabWidget tabs(nullptr);
    tabs.resize(200, 100);
    QCOMPARE(tabs.grab().toImage(), plain.grab().toImage());
}

// Pictures of the window, kept in the build folder; a few pixels checked with tolerance.
void TestMainWindow::screenshot()
{
    MainWidget &w = *m_window;
    auto *connect = w.findChild<MarkButton *>(QStringLiteral("connectButton"));
    const QRect face(connect->geometry().adjusted(4, 8, -4, -8));

    QImage chinese = w.grab().toImage();
    saveForLook(chinese, QStringLiteral("main-zh"));
    QCOMPARE(chinese.size(), QSize(1024, 768) * desktopScale());
    const QColor offline = averageColour(chinese, face);
    QVERIFY2(offline.red() > 2 * offline.blue() && offline.red() > 2 * offline.green(),
             qPrintable(offline.name()));

    connect->setMarkFlag(true);
    const QColor online = averageColour(w.grab().toImage(), face);
    QVERIFY2(online.blue() > 2 * online.red(), qPrintable(online.name()));
    connect->setMarkFlag(false);

    // The curve's background colour comes from the style sheet.
    int background = 0;
    for (int y = 100; y < 140; ++y) {
        for (int x = 100; x < 140; ++x)
            background += pixelAt(chinese, QPoint(x, y)) == qRgb(3, 4, 5);
    }
    QVERIFY2(background > 800, qPrintable(QString::number(background)));

    const QRect zh = button(&w, "m_pChineseButton")->geometry().adjusted(4, 4, -4, -4);
    const QRect en = button(&w, "m_pEnglishButton")->geometry().adjusted(4, 4, -4, -4);
    QTest::mouseClick(button(&w, "m_pEnglishButton"), Qt::LeftButton);
    QImage english = w.grab().toImage();
    saveForLook(english, QStringLiteral("main-en"));
    // The lit key is blue; the other one grey.
    QVERIFY(averageColour(chinese, zh).blue() > averageColour(chinese, en).blue() + 40);
    QVERIFY(averageColour(english, en).blue() > averageColour(english, zh).blue() + 40);
}

void TestMainWindow::everyTabRendered_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("zh") << QStringLiteral("m_pChineseButton");
    QTest::newRow("en") << QStringLiteral("m_pEnglishButton");
}

// Each page in both languages, drawn without a word from Qt (style sheet, painter, pictures);
// the program's own lines carry their stamp.
void TestMainWindow::everyTabRendered()
{
    QFETCH(QString, language);
    MainWidget &w = *m_window;
    QTest::mouseClick(button(&w, qPrintable(language)), Qt::LeftButton);
    // The top bar's separator lines stand between the menu titles, not across them.
    auto *bar = w.findChild<QMenuBar *>(QStringLiteral("m_pMenuBar"));
    const QList<QAction *> titles = bar->actions();
    QCOMPARE(titles.size(), 4);
    for (int i = 0; i < titles.size(); ++i) {
        const int x = w.findChild<QFrame *>(QStringLiteral("m_pLine%1").arg(i + 1))->x();
        QVERIFY2(x > bar->actionGeometry(titles[i]).right(), qPrintable(titles[i]->text()));
        if (i + 1 < titles.size())
            QVERIFY2(x < bar->actionGeometry(titles[i + 1]).left(), qPrintable(titles[i + 1]->text()));
    }

    auto *tabs = w.findChild<TL450TabWidget *>(QStringLiteral("m_pTabWidget"));
    QVERIFY(tabs->count() > 0);
    m_log->clear();
    QStringList clipped;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QImage shot = w.grab().toImage();
        saveForLook(shot, QStringLiteral("tab%1-%2").arg(i).arg(QTest::currentDataTag()));
        QCOMPARE(shot.size(), QSize(1024, 768) * desktopScale());
        QVERIFY2(m_log->allStamped(), qPrintable(m_log->lines().join(QLatin1Char('\n'))));
        for (const QString &text : cutTexts(&w))
            clipped << tabs->tabText(i) + QLatin1String(": ") + text;
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestMainWindow::everyDialogFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dialog");
    for (const char *language : {"zh", "en"}) {
        for (int i = 0; i < int(std::size(kDialogs)); ++i)
            QTest::addRow("%s %s", kDialogs[i].name, language)
                << QStringLiteral("m_p%1Button")
                       .arg(QLatin1String(*language == 'z' ? "Chinese" : "English"))
                << i;
    }
}

// Every dialog in both languages as it first shows: no text cut, nothing out of its window.
void TestMainWindow::everyDialogFits()
{
    QFETCH(QString, language);
    QFETCH(int, dialog);
    QTest::mouseClick(button(m_window.get(), qPrintable(language)), Qt::LeftButton);
    const std::unique_ptr<QDialog> shown(kDialogs[dialog].make(m_window.get()));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QString name = QString::fromLatin1(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
    grabForLook(*shown, name);
    const QStringList clipped = cutTexts(shown.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestMainWindow::everyBoxFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("about");  // else a type file that is none
    for (const char *language : {"zh", "en"}) {
        const QString key = QStringLiteral("m_p%1Button").arg(QLatin1String(*language == 'z' ? "Chinese" : "English"));
        QTest::addRow("about %s", language) << key << true;
        QTest::addRow("invalid type file %s", language) << key << false;
    }
}

// The About box and a wrapped warning in both languages: no text cut, no wrapped line
// touching another.
void TestMainWindow::everyBoxFits()
{
    QFETCH(QString, language);
    QFETCH(bool, about);
    QTest::mouseClick(button(m_window.get(), qPrintable(language)), Qt::LeftButton);
    QString name = QString::fromLatin1(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a speaker type file that is not one.spk"));
    {
        QFile junk(file);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a type file");
    }
    BoxAnswerer answerer;
    answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Answer(BoxAnswerer::Leave); });
    answerer.setNextFile(file);
    SpeakerEQEditDialog editor;
    const QStringList clipped = boxCuts(
        [&] {
            if (about)
                m_window->about();
            else
                editor.onSpeakerOpenButton();
        },
        name);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// The ink of text drawn in font: the summed darkness of its pixels.
qint64 ink(const QString &text, const QFont &font)
{
    QImage image(QFontMetrics(font).size(0, text) + QSize(8, 8), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - row[x];
    }
    return sum;
}

void TestMainWindow::aboutHeadingBold_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("parts");  // of the heading, each in one script
    QTest::newRow("zh") << QStringLiteral("m_pChineseButton")
                        << QStringList{QStringLiteral("TL450"), QStringLiteral("版本"), QStringLiteral("1.1.3.0")};
    QTest::newRow("en") << QStringLiteral("m_pEnglishButton")
                        << QStringList{QStringLiteral("TL450 Version 1.1.3.0")};
}

// Every part of the About box's heading is drawn bold: with clearly more ink than in the
// regular weight of the same font.
void TestMainWindow::aboutHeadingBold()
{
    QFETCH(QString, language);
    QFETCH(QStringList, parts);
    QTest::mouseClick(button(m_window.get(), qPrintable(language)), Qt::LeftButton);
    BoxAnswerer answerer;
    m_window->about();
    QCOMPARE(answerer.boxes().size(), 1);
    QTextDocument document;
    document.setDefaultFont(QApplication::font("QMessageBox"));
    document.setHtml(answerer.boxes().first().text);
    const QTextBlock heading = document.begin();
    QCOMPARE(heading.text().simplified(), parts.join(QLatin1Char(' ')));
    const QFont font = heading.begin().fragment().charFormat().font();
    QFont regular = font;
    regular.setWeight(QFont::Normal);
    for (const QString &part : parts) {
        const qint64 bold = ink(part, font);
        const qint64 normal = ink(part, regular);
        QVERIFY2(bold * 10 > normal * 12, qPrintable(QStringLiteral("%1: %2 against %3").arg(part).arg(bold).arg(normal)));
    }
}

void TestMainWindow::subCaptionsOnOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("levels");
    QTest::newRow("zh") << QStringLiteral("m_pChineseButton")
                        << QStringList{QStringLiteral("音乐电平"), QStringLiteral("麦克风干声电平"),
                                       QStringLiteral("延时")};
    QTest::newRow("en") << QStringLiteral("m_pEnglishButton")
                        << QStringList{QStringLiteral("Music Level"), QStringLiteral("Mic Dry Level"),
                                       QStringLiteral("Delay Time")};
}

// The Sub page's slider captions are not wrapped; the fit checks above see them whole.
void TestMainWindow::subCaptionsOnOneLine()
{
    QFETCH(QString, language);
    QFETCH(QStringList, levels);
    MainWidget &w = *m_window;
    QTest::mouseClick(button(&w, qPrintable(language)), Qt::LeftButton);
    auto *tabs = w.findChild<TL450TabWidget *>(QStringLiteral("m_pTabWidget"));
    tabs->setCurrentIndex(6);
    QStringList captions;
    for (QLabel *label : tabs->currentWidget()->findChildren<QLabel *>(QStringLiteral("WidgetLabel"))) {
        if (!label->isVisible())
            continue;
        captions << label->text();
        QVERIFY2(!label->wordWrap(), qPrintable(label->text()));
    }
    for (const QString &level : levels)
        QVERIFY2(captions.contains(level), qPrintable(captions.join(QLatin1Char(','))));
}

void TestMainWindow::languageKeysDrawTheirPictureOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("picture");
    QTest::newRow("zh lit") << QStringLiteral("m_pChineseButton") << QStringLiteral(":/ChineseChecked.png");
    QTest::newRow("en unlit") << QStringLiteral("m_pEnglishButton") << QStringLiteral(":/EnglishUnchecked.png");
}

// Columns of a picture with a pixel that is not fully transparent.
int paintedColumns(const QImage &image)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        int y = 0;
        while (y < image.height() && qAlpha(image.pixel(x, y)) == 0)
            ++y;
        columns += y < image.height();
    }
    return columns;
}

// A 90 px key shows its narrower picture once: as many painted columns as the picture has at
// the desktop's scale, where it starts and ends inside a device pixel one fewer or more.
void TestMainWindow::languageKeysDrawTheirPictureOnce()
{
    QFETCH(QString, key);
    QFETCH(QString, picture);
    QPushButton *pressed = button(m_window.get(), qPrintable(key));
    const QImage image(picture);
    QVERIFY(image.width() < pressed->width());
    const int painted = paintedColumns(pressed->grab().toImage());
    const qreal scaled = paintedColumns(image) * desktopScale();
    QVERIFY2(std::abs(painted - scaled) < 1,
             qPrintable(QStringLiteral("%1 columns for %2").arg(painted).arg(scaled)));
}

void TestMainWindow::picturesDrawnForTheScreen_data()
{
    QTest::addColumn<PicturePlace>("place");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("area");  // compared, in the widget's coordinates
    QTest::newRow("window background") << PicturePlace([](MainWidget &window, QWidget &) -> QWidget * {
        return window.findChild<BackgroundFrame *>();
    }) << QStringLiteral(":Background.png") << QRect(0, 0, 1024, 748);
    QTest::newRow("top bar logo") << PicturePlace([](MainWidget &window, QWidget &) {
        return window.findChild<QWidget *>(QStringLiteral("m_pMarkLabel"));
    }) << QStringLiteral(":Quilonix_logo.png") << QRect(0, 0, 180, 25);
    // The first band, selected and enabled: its lamp left of its number.
    QTest::newRow("band button") << PicturePlace([](MainWidget &, QWidget &editor) -> QWidget * {
        return editor.findChildren<EQButton *>().first();
    }) << QStringLiteral(":EQButton-enable-focus.png") << QRect(2, 2, 5, 15);
}

// On a scaled screen each picture is the one drawn at twice its size, drawn once to the device
// pixels it covers: the window's background stretched over its frame, the top bar's logo
// unscaled with its backing colour keyed out, a band button's lamp stretched over the button.
// At 100 % each is the picture it always was. Painted again, none is decoded again.
void TestMainWindow::picturesDrawnForTheScreen()
{
    QFETCH(PicturePlace, place);
    QFETCH(QString, picture);
    QFETCH(QRect, area);
    MicEQEditDialog editor;
    editor.setMicChannel(1);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QWidget *widget = place(*m_window, editor);
    QVERIFY(widget);
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap shown(pictureFor(picture, ratio));
    QVERIFY2(!shown.isNull(), qPrintable(pictureFor(picture, ratio)));
    const bool logo = picture == QLatin1String(":Quilonix_logo.png");
    if (logo)
        shown.setMask(shown.createMaskFromColor(QColor(106, 106, 116)));
    const QImage want = paintedAt(widget->size(), ratio, [&](QPainter &p) {
        if (logo)
            p.drawPixmap(0, 0, shown);
        else
            p.drawPixmap(QRect(QPoint(), widget->size()), shown);
    });
    QCOMPARE(differingPixels(pixmapImage(widget->grab()), want, area), 0);
    // Painted again at its ratio, the picture is not decoded again.
    const int decodes = ScreenPicture::decodeCount();
    widget->grab();
    QCOMPARE(ScreenPicture::decodeCount(), decodes);
}

void TestMainWindow::boxTextsOutlastAPendingLanguageChange_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("Chinese, question") << false << true << QStringList{QStringLiteral("是"), QStringLiteral("否")};
    QTest::newRow("Chinese, notice") << false << false << QStringList{QStringLiteral("确定")};
    QTest::newRow("English, question") << true << true << QStringList{QStringLiteral("Yes"), QStringLiteral("No")};
    QTest::newRow("English, notice") << true << false << QStringList{QStringLiteral("OK")};
}

// The language changes and a box opens before the change has reached the windows: the box shows
// the new language's texts while it is open.
void TestMainWindow::boxTextsOutlastAPendingLanguageChange()
{
    QFETCH(bool, english);
    QFETCH(bool, question);
    QFETCH(QStringList, texts);
    MainWidget &w = *m_window;
    if (!english) {
        QTest::mouseClick(button(&w, "m_pEnglishButton"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    BoxAnswerer answerer;
    // Read while the box stays open, once the events that were pending have run.
    int asked = 0;
    QStringList shown;
    answerer.setPolicy([&](const BoxAnswerer::Box &) {
        if (++asked == 1)
            return BoxAnswerer::Leave;
        for (const QAbstractButton *b : QApplication::activeModalWidget()->findChildren<QPushButton *>())
            shown << b->text();
        return BoxAnswerer::Accept;
    });
    QTest::mouseClick(button(&w, english ? "m_pEnglishButton" : "m_pChineseButton"), Qt::LeftButton);
    if (question)
        YesNoQuestion::ask(&w, QMessageBox::Question, QStringLiteral("T"), QStringLiteral("Q?"));
    else
        BoxButtons::tell(&w, QMessageBox::Warning, QStringLiteral("T"), QStringLiteral("Note"));
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(shown, texts);
}

// A warning naming a file, whatever the length of its path: its Chinese text never leaves one
// character alone on the last line.
void TestMainWindow::boxKeepsItsLastTwoCharactersTogether()
{
    BoxAnswerer answerer;
    QStringList orphaned;
    answerer.setPolicy([&orphaned](const BoxAnswerer::Box &) {
        orphaned << orphanedCharacters(QApplication::activeModalWidget());
        return BoxAnswerer::Accept;
    });
    const QString text = QStringLiteral("无法打开文件: /%1.spk, 不是有效的音箱类型文件");
    for (int length = 1; length <= 80; ++length)
        BoxButtons::tell(m_window.get(), QMessageBox::Warning, QStringLiteral("T"), text.arg(QString(length, QLatin1Char('x'))));
    QCOMPARE(answerer.boxes().size(), 80);
    QVERIFY2(orphaned.isEmpty(), qPrintable(orphaned.join(QLatin1Char('\n'))));
}

void TestMainWindow::everyTabKeepsItsMargins_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tab");
    for (int tab = 0; tab < 8; ++tab) {
        QTest::addRow("zh %d", tab) << QStringLiteral("m_pChineseButton") << tab;
        QTest::addRow("en %d", tab) << QStringLiteral("m_pEnglishButton") << tab;
    }
}

// Each of the eight pages in both languages: titles, button texts and value boxes keep their
// room.
void TestMainWindow::everyTabKeepsItsMargins()
{
    QFETCH(QString, language);
    QFETCH(int, tab);
    MainWidget &w = *m_window;
    QTest::mouseClick(button(&w, qPrintable(language)), Qt::LeftButton);
    auto *tabs = w.findChild<TL450TabWidget *>(QStringLiteral("m_pTabWidget"));
    QCOMPARE(tabs->count(), 8);
    tabs->setCurrentIndex(tab);
    const QStringList tight = touchingEdges(tabs->currentWidget());
    QVERIFY2(tight.isEmpty(), qPrintable(tight.join(QLatin1Char('\n'))));
}

void TestMainWindow::typeEditorsKeepTheirMargins_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("editor");
    for (const char *editor : {"mic type editor", "speaker type editor"}) {
        QTest::addRow("%s zh", editor) << QStringLiteral("m_pChineseButton") << QString::fromLatin1(editor);
        QTest::addRow("%s en", editor) << QStringLiteral("m_pEnglishButton") << QString::fromLatin1(editor);
    }
}

// The type editors in both languages as they first show: titles, button texts and value boxes
// keep their room.
void TestMainWindow::typeEditorsKeepTheirMargins()
{
    QFETCH(QString, language);
    QFETCH(QString, editor);
    QTest::mouseClick(button(m_window.get(), qPrintable(language)), Qt::LeftButton);
    const DialogMaker *maker = std::find_if(std::begin(kDialogs), std::end(kDialogs),
                                            [&](const DialogMaker &d) { return editor == QLatin1String(d.name); });
    QVERIFY(maker != std::end(kDialogs));
    const std::unique_ptr<QDialog> shown(maker->make(m_window.get()));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QStringList tight = touchingEdges(shown.get());
    QVERIFY2(tight.isEmpty(), qPrintable(tight.join(QLatin1Char('\n'))));
}

void TestMainWindow::fitsTheScreen_data()
{
    QTest::addColumn<int>("dialog");
    QTest::newRow("main window") << -1;
    QTest::newRow("message box") << -2;
    for (int i = 0; i < int(std::size(kDialogs)); ++i)
        QTest::newRow(kDialogs[i].name) << i;
}

// On a screen too small for the window at the desktop's factor, the window and its frame fill
// the work area's height at the largest factor below it; every dialog and message box scales by
// that factor too and lies inside the work area.
void TestMainWindow::fitsTheScreen()
{
    QFETCH(int, dialog);
    const qreal ratio = m_window->devicePixelRatioF();
    const QRect workArea = deviceWorkArea(m_window.get());
    if (desktopScale() <= 1 || workArea.height() >= TL450Application::mainWindowSize.height() * desktopScale())
        QSKIP("Nothing to fit: the desktop is at 100 %, or the screen holds the window at its factor");
    QVERIFY2(ratio < desktopScale(), qPrintable(QString::number(ratio)));
    std::unique_ptr<QDialog> shown;
    if (dialog == -1)
        QCOMPARE(deviceFrame(m_window.get()).height(), workArea.height());
    else if (dialog == -2)
        shown = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Warning"),
                                              QStringLiteral("TL450 Device is disconnected from the PC!"),
                                              QMessageBox::Ok, m_window.get());
    else
        shown.reset(kDialogs[dialog].make(m_window.get()));
    QWidget *window = m_window.get();
    if (shown) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        window = shown.get();
    }
    QCOMPARE(window->devicePixelRatioF(), ratio);
    QVERIFY2(workArea.contains(deviceFrame(window)),
             qPrintable(rectText(deviceFrame(window)) + QLatin1String(" in ") + rectText(workArea)));
}

int main(int argc, char **argv)
{
    TL450Application app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
