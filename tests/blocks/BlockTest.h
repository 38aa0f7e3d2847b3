#pragma once

#include "BlockBytes.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

// Byte access to device images held in a QByteArray.
inline quint8 *bytes(QByteArray &block)
{
    return reinterpret_cast<quint8 *>(block.data());
}

inline const quint8 *bytes(const QByteArray &block)
{
    return reinterpret_cast<const quint8 *>(block.constData());
}

inline float floatAt(const QByteArray &block, int offset)
{
    return getF32(bytes(block) + offset);
}

inline quint32 wordAt(const QByteArray &block, int offset)
{
    return getU32(bytes(block) + offset);
}

inline void putFloatAt(QByteArray &block, int offset, float v)
{
    putF32(bytes(block) + offset, v);
}

// A buffer of `size` bytes filled by `make`; starts as 0xAB so an unwritten byte shows.
template<class Make>
QByteArray madeBlock(int size, Make make)
{
    QByteArray block(size, char(0xAB));
    if (!make(bytes(block), size))
        return QByteArray();
    return block;
}

// Collects the messages of Qt's debug stream while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

    // The messages without their "yyyy-MM-dd hh:mm:ss " stamp.
    QStringList lines() const
    {
        QStringList out;
        for (QString m : s_messages)
            out << m.remove(stamp());
        return out;
    }

    bool allStamped() const
    {
        for (const QString &m : s_messages) {
            if (!stamp().match(m).hasMatch())
                return false;
        }
        return true;
    }

private:
    static const QRegularExpression &stamp()
    {
        static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "));
        return re;
    }

    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        s_messages << message;
    }

    inline static QStringList s_messages;
    QtMessageHandler m_previous;
};
