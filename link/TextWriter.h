/*
 * Appends formatted text to a fixed caller buffer, keeps it zero-terminated and stops at its last
 * byte; a buffer of size 0 or less is never written.
 */
#pragma once

#include <QtGlobal>

#include <cstdarg>
#include <cstdio>
#include <cstring>

// Appends to a caller's zero-terminated text buffer, never past its size.
class TextWriter
{
public:
    TextWriter(char *text, int size)
        : m_pos(text)
        , m_end(text + (size > 0 ? size : 0))
    {
        if (m_pos < m_end)
            *m_pos = '\0';
    }

    void append(const char *s) { appendf("%s", s); }

    void appendf(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3)
    {
        if (m_pos >= m_end)
            return;
        va_list args;
        va_start(args, format);
        const int room = int(m_end - m_pos);
        const int n = std::vsnprintf(m_pos, size_t(room), format, args);
        va_end(args);
        // vsnprintf returns the untruncated length, so on overflow the position moves to the last
        // byte, which leaves room only for the terminator.
        if (n > 0)
            m_pos += n < room ? n : room - 1;
    }

    void appendChar(char c)
    {
        if (m_end - m_pos > 1) {
            *m_pos++ = c;
            *m_pos = '\0';
        }
    }

private:
    char *m_pos;
    char *m_end;
};
