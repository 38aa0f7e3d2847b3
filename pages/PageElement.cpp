/*
 * Makes the page the row's Qt parent. Answers the live, online and translation queries through the
 * page, the device data and the PageElement context.
 */
#include "PageElement.h"

#include "DeviceData.h"
#include "EQFilterWidget.h"

#include <QCoreApplication>

PageElement::PageElement(EQFilterWidget *page)
    : QObject(page)
    , m_pPage(page)
{
}

bool PageElement::live() const
{
    return m_pPage->signalsLive();
}

bool PageElement::online()
{
    return getDeviceData().isOnline();
}

QString PageElement::translated(const char *text)
{
    return QCoreApplication::translate("PageElement", text);
}
