#pragma once

#include <QString>

namespace quorlin {

struct TComposer
{
    int NDX = -1;
    QString LASTNAME;
    QString FIRSTNAME;
    quint16 BORN = 0;
    bool BORNCIRCA = false;
    quint16 DIED = 0;
    bool DIEDCIRCA = false;
    QString CATALOGINIT;
    quint8 DEFAULTPERIOD = 0;
    QString IODISPLAY;

    void Blank() { *this = {}; }
    /// "Doe, Jane (c1702-1761)"
    QString Display() const;
    /// Takes the whole text for the last name.
    void Analize(const QString& fValue);
};

} // namespace quorlin
