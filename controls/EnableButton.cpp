/*
 * Button whose look switches between two whole style sheets, one per flag value, each of them
 * matching only its own value of the enableFlag property.
 */
#include "EnableButton.h"

#include <QVariant>

namespace {

// Both sheets share the hover and pressed rules; the pressed rule pads the text two pixels from
// the top left.
const char kOnStyle[] =
    "#EnableButton[enableFlag=true] { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #ffffff, stop: 0.05 #ffffff, stop: 0.1 #a6bad9, stop: 0.15 #7597c4,  "
    "stop: 0.25 #007acc, stop: 0.85 #007acc, stop: 0.90 #7597c4, stop: 0.95 #ffffff, "
    "stop: 1 #ffffff); border: 1px solid #404040; font: 12px; border-radius: 2; "
    "color: #d0d0d0; } #EnableButton:hover { color: #FFFFFF; }  #EnableButton:pressed {\t"
    "color: #FFFFFF;     padding-left: 2px;     padding-top: 2px; } ";

const char kOffStyle[] =
    "#EnableButton[enableFlag=false] { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #ffffff, stop: 0.05 #d8d8d8, stop: 0.1 #9b9b9b, stop: 0.15 #787878, "
    "stop: 0.2 #606060, stop: 0.9 #3f3f3f, stop: 0.95 #b8b8b8, stop: 1 #ffffff); "
    "border: 1px solid #404040; border-radius: 2; font: 12px; color: #d0d0d0; } "
    "#EnableButton:hover { color: #FFFFFF; } #EnableButton:pressed {\t"
    "color: #FFFFFF;     padding-left: 2px;     padding-top: 2px; } ";

} // namespace

EnableButton::EnableButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setObjectName(QStringLiteral("EnableButton"));
}

void EnableButton::setEnableFlag(bool on)
{
    // The property is set before the sheet is applied, because setStyleSheet re-polishes the
    // button and the property selector is matched against the value the button holds at that
    // moment.
    setProperty("enableFlag", on);
    m_enableFlag = on;
    setStyleSheet(QString::fromLatin1(on ? kOnStyle : kOffStyle));
}
