#pragma once

// Bytes of models and files, to compare them byte for byte.

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>

// The file body of a model (device data or one preset) as its writer streams it.
template <typename Data>
QByteArray streamed(const Data &data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    data.write(out);
    return bytes;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
