#pragma once

#include <QObject>

class EQFilterWidget;

// One row of a page's table: controls bound to model fields and identifiers. The row connects
// its own controls; a change is stored, sent while the device is online and followed by
// the page's refresh. Captions are given untranslated (QT_TRANSLATE_NOOP("PageElement", ...))
// and translated in the "PageElement" context.
class PageElement : public QObject
{
    Q_OBJECT

public:
    explicit PageElement(EQFilterWidget *page);

    // Writes the controls from the model; the caller holds the page's signals-live guard.
    virtual void show() = 0;
    virtual void retranslate() = 0;

protected:
    EQFilterWidget *page() const { return m_pPage; }
    // The page's value slots run only while its signals-live flag is set.
    bool live() const;
    // Whether a change may be sent: the device is connected and no login is running.
    static bool online();
    static QString translated(const char *text);

private:
    EQFilterWidget *m_pPage;
};
