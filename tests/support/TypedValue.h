#pragma once

// A value typed into a spin box as a user types it: the box's value selected, the keys
// typed one by one, then the value ended with Enter, Return or a move of the focus away.

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QtTest>

#include <functional>

enum class Commit { Enter, Return, FocusOut };

inline void typeKeys(QAbstractSpinBox *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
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

// typeKeys, then commitTyped; returns whether untouched() held after the last key, before the
// ending: that no prefix of the value reached the model or the device.
inline bool typeValue(QAbstractSpinBox *box, const QString &text, Commit commit,
                      const std::function<bool()> &untouched)
{
    typeKeys(box, text);
    const bool held = untouched();
    commitTyped(box, commit);
    return held;
}
