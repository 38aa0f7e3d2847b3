#pragma once

// ShownWindowWatch: runs a handler once on the next window of a type that is shown. The
// handler runs from the event loop after the show event, so a dialog shown by exec() is
// already the active modal widget and its own loop runs the handler; however briefly the
// window is open, its show is seen. The watch deletes itself once the handler has run.

#include <QObject>
#include <QWidget>

#include <functional>

class ShownWindowWatch : public QObject
{
public:
    // handler: false when the window is not one it takes; the watch then goes on.
    explicit ShownWindowWatch(std::function<bool(QWidget *)> handler);
    ~ShownWindowWatch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(QWidget *)> m_handler;
    bool m_done = false;
};

// Runs handler once on the next shown window of type W that is still open when it runs.
template <typename W>
void whenShown(const std::function<void(W *)> &handler)
{
    new ShownWindowWatch([handler](QWidget *window) {
        auto *w = qobject_cast<W *>(window);
        if (!w || !w->isVisible())
            return false;
        handler(w);
        return true;
    });
}
