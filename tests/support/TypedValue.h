#pragma once

// A value typed into a spin box as a user types it: the box's value selected, the keys
// typed one by one, then the value ended with Enter, Return or a move of the focus away.

#include "QueuedMessages.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QtTest>

#include <functional>

enum class Commit { Enter, Return, FocusOut };

// Each character of the keyboard as its key, with modifiers (the keypad's); any other as its text,
// as a keyboard of its script types it.
inline void typeKeys(QAbstractSpinBox *box, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    box->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()), modifiers);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void commitTyped(QAbstractSpinBox *box, Commit commit)
{
    if (commit == Commit::FocusOut) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    } else {
        QTest::keyClick(box, commit == Commit::Enter ? Qt::Key_Enter : Qt::Key_Return);
    }
}

// typeKeys, then commitTyped; returns whether, after the last key and before the ending, value()
// was still what it was before the first key and nothing was queued for the device: that no
// prefix of the value reached the model or the device.
inline bool typeValue(QAbstractSpinBox *box, const QString &text, Commit commit,
                      const std::function<double()> &value, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const double before = value();
    typeKeys(box, text, modifiers);
    const bool held = value() == before && takeQueuedMessages().isEmpty();
    commitTyped(box, commit);
    return held;
}
