#pragma once

#include <QTextStream>

// The bench programs' standard output and error as text streams.
inline QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

inline QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}
