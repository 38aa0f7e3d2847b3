/*
 * Watches all application events for shows of top-level windows and hands each such window, later
 * from the event loop, to the handler until one is taken; then it deletes itself.
 */
#include "ShownWindowWatch.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <utility>

ShownWindowWatch::ShownWindowWatch(std::function<bool(QWidget *)> handler)
    : QObject(qApp)
    , m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

ShownWindowWatch::~ShownWindowWatch()
{
    // A watch still waiting goes with the application, which is then no longer there.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ShownWindowWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
        return false;
    // The QPointer turns null if the window is deleted before the queued call runs, which then
    // skips it.
    QMetaObject::invokeMethod(this, [this, window = QPointer<QWidget>(static_cast<QWidget *>(watched))] {
        // m_done stops later queued shows from reaching the handler once a window was taken, since
        // deleteLater only acts when the loop gets to it.
        if (m_done || !window || !m_handler(window))
            return;
        m_done = true;
        deleteLater();
    }, Qt::QueuedConnection);
    return false;
}
