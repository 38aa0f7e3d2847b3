/*
 * Runs text commands against the live program. command() queues a line, a timer polls the queue,
 * and poll() matches the first word to a verb in s_verbs. The verb's prepare method checks the
 * current widgets and returns an Action, or none when the action is not possible yet. A line that
 * cannot run yet stays at the head and is retried on each tick; a prepared one is removed and run
 * from the event loop. Each line, or for a question verb its answer, is printed to stderr with a
 * PROBE prefix. A private box answerer handles file dialogs with the paths given by the file
 * command.
 */
#include "ProgramDriver.h"

#include "BoxAnswerer.h"
#include "SimDevice.h"
#include "SimLongParam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

namespace {

// The polling period while commands are queued.
constexpr int kPollMs = 20;
// Traces longer than this are cut.
constexpr int kTraceMax = 200;

void say(const QByteArray &text)
{
    // Flushed at once so that a reader sees each line as it is written.
    std::fprintf(stderr, "PROBE: %s\n", text.constData());
    std::fflush(stderr);
}

QString plainText(const QString &text)
{
    return QString(text).remove(QLatin1Char('&'));
}

// The first word and the rest.
QPair<QByteArray, QByteArray> split(const QByteArray &text)
{
    const int space = text.indexOf(' ');
    // Without a space, the whole text is the first word: "plug" gives ("plug", "").
    return space < 0 ? qMakePair(text, QByteArray()) : qMakePair(text.left(space), text.mid(space + 1));
}

// The rest and the last word.
QPair<QByteArray, QByteArray> splitLast(const QByteArray &text)
{
    const int space = text.lastIndexOf(' ');
    // "Music volume 12" gives ("Music volume", "12"); without a space, the rest is empty.
    return space < 0 ? qMakePair(QByteArray(), text) : qMakePair(text.left(space), text.mid(space + 1));
}

int centreX(const QWidget *widget, const QWidget *page)
{
    // The horizontal centre in page coordinates, used to pair sliders with captions.
    return widget->mapTo(page, widget->rect().center()).x();
}

template <class W>
QList<W *> usable(const QWidget *scope)
{
    QList<W *> out;
    // Hidden or disabled widgets are left out, so indexes and name matches count only what a user
    // could reach.
    for (W *widget : scope->findChildren<W *>()) {
        if (widget->isVisible() && widget->isEnabled())
            out << widget;
    }
    return out;
}

} // namespace

struct ProgramDriver::Verb
{
    const char *name;
    bool question;
    // Parses the arguments and returns an Action, which is empty while the command cannot run yet.
    Action (ProgramDriver::*prepare)(const QByteArray &args);
};

// Looked up by exact first word. Question verbs print the line with their answer after running;
// the others print the line before.
const ProgramDriver::Verb ProgramDriver::s_verbs[] = {
    {"click", false, &ProgramDriver::click},
    {"type", false, &ProgramDriver::type},
    {"tab", false, &ProgramDriver::tab},
    {"slider", false, &ProgramDriver::moveSlider},
    {"value", true, &ProgramDriver::sliderValue},
    {"page", true, &ProgramDriver::page},
    {"action", false, &ProgramDriver::action},
    {"file", false, &ProgramDriver::file},
    {"plug", false, &ProgramDriver::plug},
    {"report", false, &ProgramDriver::report},
    {"sent", true, &ProgramDriver::sent},
    {"block", true, &ProgramDriver::block},
    {"hold", false, &ProgramDriver::hold},
};

ProgramDriver::ProgramDriver(QObject *parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
    , m_pFiles(new BoxAnswerer)
{
    setObjectName(QLatin1String(ObjectName));
    // Created without a parent and reparented here, so it is deleted with the driver.
    m_pFiles->setParent(this);
    // Only file dialogs: the boxes are the box answerer's.
    m_pFiles->setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Leave; });
    m_pTimer->setInterval(kPollMs);
    connect(m_pTimer, &QTimer::timeout, this, &ProgramDriver::poll);
}

// The timer runs only while commands wait: the probe adds no wakeups to an idle program.
void ProgramDriver::command(const QByteArray &line)
{
    m_queue.append(line);
    if (!m_pTimer->isActive())
        m_pTimer->start();
}

void ProgramDriver::poll()
{
    if (m_queue.isEmpty()) {
        m_pTimer->stop();
        return;
    }
    // One posted action at a time. The flag is cleared before act() runs, so lines go on inside
    // the loop of a dialog that the action opens.
    if (m_posted)
        return;
    const QByteArray line = m_queue.first();
    const auto [name, args] = split(line);
    const Verb *verb = nullptr;
    for (const Verb &v : s_verbs) {
        if (name == v.name)
            verb = &v;
    }
    if (!verb) {
        // An unknown verb is dropped and reported, so it does not block the queue.
        m_queue.removeFirst();
        say("unknown command " + line);
        return;
    }
    const Action act = (this->*verb->prepare)(args);
    // The line stays at the head, and the timer retries it every kPollMs until the widgets it
    // needs are there.
    if (!act)
        return;
    m_queue.removeFirst();
    // Run from the event loop: a dialog the action opens runs its own loop, in which the next
    // commands go on.
    m_posted = true;
    const bool question = verb->question;
    QMetaObject::invokeMethod(this, [this, line, act, question] {
        m_posted = false;
        // Lines longer than kTraceMax bytes are cut and marked with "...".
        if (!question)
            say(line.size() > kTraceMax ? line.left(kTraceMax) + "..." : line);
        const QByteArray answer = act();
        if (question)
            say(line + " = " + answer);
    }, Qt::QueuedConnection);
}

QWidget *ProgramDriver::pageShown() const
{
    const auto *tabs = m_window ? m_window->findChild<QTabWidget *>() : nullptr;
    return tabs ? tabs->currentWidget() : nullptr;
}

ProgramDriver::Action ProgramDriver::click(const QByteArray &name)
{
    // While a dialog is open, only its buttons count; otherwise the main window's buttons do.
    QWidget *scope = QApplication::activeModalWidget();
    if (!scope)
        scope = m_window;
    if (!scope)
        return {};
    const QString wanted = QString::fromUtf8(name);
    for (QAbstractButton *button : usable<QAbstractButton>(scope)) {
        // The shown text without '&' or the object name matches; the first usable match wins.
        if (plainText(button->text()) == wanted || button->objectName() == wanted) {
            // If the button is deleted before the posted action runs, nothing is clicked.
            return [button = QPointer<QAbstractButton>(button)] {
                if (button)
                    QTest::mouseClick(button, Qt::LeftButton);
                return QByteArray();
            };
        }
    }
    return {};
}

ProgramDriver::Action ProgramDriver::type(const QByteArray &args)
{
    QWidget *dialog = QApplication::activeModalWidget();
    // "type 1 hello world" types "hello world" into the second usable line edit of the dialog; a
    // non-numeric index reads as 0.
    const auto [index, text] = split(args);
    if (!dialog)
        return {};
    const QList<QLineEdit *> edits = usable<QLineEdit>(dialog);
    const int n = index.toInt();
    if (n < 0 || n >= edits.size())
        return {};
    return [edit = QPointer<QLineEdit>(edits.at(n)), text = QString::fromUtf8(text)] {
        if (edit)
            QTest::keyClicks(edit, text);
        return QByteArray();
    };
}

ProgramDriver::Action ProgramDriver::tab(const QByteArray &args)
{
    auto *bar = m_window ? m_window->findChild<QTabBar *>() : nullptr;
    const int n = args.toInt();
    // The command waits in the queue while a dialog is open, the bar is hidden, the index is out
    // of range or the tab is disabled.
    if (QApplication::activeModalWidget() || !bar || !bar->isVisible() || n < 0 || n >= bar->count()
        || !bar->isTabEnabled(n))
        return {};
    return [bar = QPointer<QTabBar>(bar), n] {
        if (bar)
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(n).center());
        return QByteArray();
    };
}

QSlider *ProgramDriver::sliderUnder(const QString &caption) const
{
    QWidget *page = pageShown();
    if (!page)
        return nullptr;
    const QLabel *label = nullptr;
    // The last visible label with the caption wins.
    for (const QLabel *l : page->findChildren<QLabel *>()) {
        if (l->isVisible() && plainText(l->text()) == caption)
            label = l;
    }
    if (!label)
        return nullptr;
    QSlider *nearest = nullptr;
    for (QSlider *slider : usable<QSlider>(page)) {
        // Only the horizontal distance counts; on a tie, the slider found first stays.
        const int distance = std::abs(centreX(slider, page) - centreX(label, page));
        if (!nearest || distance < std::abs(centreX(nearest, page) - centreX(label, page)))
            nearest = slider;
    }
    return nearest;
}

ProgramDriver::Action ProgramDriver::moveSlider(const QByteArray &args)
{
    const auto [caption, value] = splitLast(args);
    // The last word is the target value, and everything before it is the caption.
    QSlider *found = QApplication::activeModalWidget() ? nullptr : sliderUnder(QString::fromUtf8(caption));
    if (!found)
        return {};
    return [slider = QPointer<QSlider>(found), target = value.toInt()] {
        // One key press a step, as long as each brings the value nearer.
        while (slider && slider->value() != target) {
            const int before = slider->value();
            QTest::keyClick(slider, before < target ? Qt::Key_Up : Qt::Key_Down);
            // Stops when a press brings the value no closer, for example at the end of the range
            // or when a step overshoots, so an unreachable target ends the loop.
            if (!slider || std::abs(slider->value() - target) >= std::abs(before - target))
                break;
        }
        return QByteArray();
    };
}

ProgramDriver::Action ProgramDriver::sliderValue(const QByteArray &caption)
{
    QSlider *found = sliderUnder(QString::fromUtf8(caption));
    if (!found)
        return {};
    return [slider = QPointer<QSlider>(found)] {
        // The answer is "gone" when the slider was deleted between preparing and running.
        return slider ? QByteArray::number(slider->value()) : QByteArray("gone");
    };
}

ProgramDriver::Action ProgramDriver::page(const QByteArray &)
{
    // Always possible; the page is read when the action runs, not when it is prepared.
    return [this] {
        const QWidget *shown = pageShown();
        return QByteArray(shown ? shown->metaObject()->className() : "none");
    };
}

ProgramDriver::Action ProgramDriver::action(const QByteArray &path)
{
    // "File/Open" names a menu title and then each action in turn; at least two names are needed.
    const QStringList names = QString::fromUtf8(path).split(QLatin1Char('/'));
    if (QApplication::activeModalWidget() || !m_window || names.size() < 2)
        return {};
    QMenu *menu = nullptr;
    for (QMenu *m : m_window->findChildren<QMenu *>()) {
        // The last menu with a matching title wins.
        if (plainText(m->title()) == names.first())
            menu = m;
    }
    QList<QMenu *> opened;
    QAction *found = nullptr;
    // Each menu on the way is opened, as a user opens it, so that its refresh runs.
    for (int i = 1; menu && i < names.size() && !found; ++i) {
        menu->popup(m_window->mapToGlobal(QPoint()));
        // Prepending puts submenus before their parents, so the loop below hides the innermost
        // menu first.
        opened.prepend(menu);
        QMenu *next = nullptr;
        for (QAction *a : menu->actions()) {
            if (plainText(a->text()) != names.at(i))
                continue;
            // A name before the last must lead to a submenu; otherwise next stays null and the
            // walk ends.
            if (i + 1 < names.size())
                next = a->menu();
            else
                found = a;
        }
        menu = next;
    }
    for (QMenu *m : opened)
        m->hide();
    // Checked after the menus' refresh has run, so visibility and enablement are current.
    if (!found || !found->isVisible() || !found->isEnabled())
        return {};
    return [found = QPointer<QAction>(found)] {
        if (found)
            found->trigger();
        return QByteArray();
    };
}

ProgramDriver::Action ProgramDriver::file(const QByteArray &path)
{
    // The path is set only when the action runs, so it follows earlier queued commands; an empty
    // path cancels the next file dialog.
    return [this, path = QString::fromUtf8(path)] {
        m_pFiles->setNextFile(path);
        return QByteArray();
    };
}

ProgramDriver::Action ProgramDriver::plug(const QByteArray &)
{
    return [] {
        SimDevice::instance().plug();
        return QByteArray();
    };
}

ProgramDriver::Action ProgramDriver::report(const QByteArray &args)
{
    const auto [id, value] = split(args);
    // Hex id and float value: "report 1A 2.5" gives id 0x1A and 2.5. An unparsable field reads as
    // 0.
    return [id = id.toUInt(nullptr, 16), value = value.toFloat()] {
        if (!SimDevice::instance().sendParamReport(id, SimMessage::floatBytes(value)))
            say("the simulated device could not send the report");
        return QByteArray();
    };
}

ProgramDriver::Action ProgramDriver::sent(const QByteArray &cmd)
{
    // The command byte is given in hex, and values above FF keep only the low byte. The answer
    // lists each recorded message in hex, separated by spaces, and is empty when there are none.
    return [cmd = quint8(cmd.toUInt(nullptr, 16))] {
        QByteArrayList messages;
        for (const SimMessage &m : SimDevice::instance().messagesOf(cmd))
            messages << m.bytes.toHex();
        return messages.join(' ');
    };
}

ProgramDriver::Action ProgramDriver::block(const QByteArray &id)
{
    return [id = quint16(id.toUInt(nullptr, 16))] {
        // The id is given in hex and cut to 16 bits; the answer is the block in hex.
        return SimDevice::instance().longParams().block(id).toHex();
    };
}

ProgramDriver::Action ProgramDriver::hold(const QByteArray &args)
{
    const auto [id, hex] = split(args);
    // The id is given in hex; QByteArray::fromHex skips any characters that are not hex digits.
    return [id = quint16(id.toUInt(nullptr, 16)), bytes = QByteArray::fromHex(hex)] {
        SimDevice::instance().longParams().setBlock(id, bytes);
        return QByteArray();
    };
}
