#pragma once

#include "EchoWidget.h"
#include "MusicWidget.h"
#include "ReverbWidget.h"

#include <QByteArray>
#include <QVector>

// The four input pages with their controls open to the tests, at the size the main window
// gives them.
template <typename Page>
class Open : public Page
{
public:
    Open()
        : Page(nullptr)
    {
        this->resize(1200, 420);
    }

    using typename Page::VolumeControls;
    using Page::m_volumes;
    using Page::m_signalsLive;
};

class OpenMusic : public Open<MusicWidget>
{
public:
    using MusicWidget::m_meter;
    using MusicWidget::m_pSourceButtons;
    using MusicWidget::m_pTrimBox;
    using MusicWidget::m_pTrimLabel;
    using MusicWidget::m_pTrimSlider;
};

template <typename Page>
class OpenEffect : public Open<Page>
{
public:
    using Page::m_mutes;
    using Page::m_rowControls;
};

using OpenEcho = OpenEffect<EchoWidget>;
using OpenReverb = OpenEffect<ReverbWidget>;

// Model defaults for the pages' fields outside the current preset: the volume record, the
// device setting and the type list.
void resetInputModel(bool connected);

// The messages as sent: the expected ones get the sequence numbers of the first one sent,
// counting up.
void compareSent(const QVector<QByteArray> &sent, QVector<QByteArray> expected);
QByteArray f32(quint32 id, float v);
QByteArray i32(quint32 id, qint32 v);

// A "connected" column with a connected and an offline row.
void addConnectedRows();
// The queued messages: exactly expected while connected, none offline.
void compareConnected(bool connected, const QVector<QByteArray> &expected);
