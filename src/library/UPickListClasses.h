// The user's lists of periods, instruments and styles, as a flavor file keeps them.
#pragma once

#include "foundation/UListObjRootClass.h"

namespace quorlin {

struct TPeriodRec
{
    qint16 NDX = 0;
    QString PERIOD;
};

class TPeriods : public TListObjRoot<TPeriodRec>
{
public:
    TPeriods() : TListObjRoot({"NDX", "PERIOD"}) {}

    static QString XmlTag() { return "PERIODS"; }
    void AddItem(int fNumber, const QString& fPeriod) { Items << TPeriodRec{qint16(fNumber), fPeriod}; }
    /// Appends the rows of the file, or else of the program's settings. False when a row was left out because its
    /// number is none.
    bool LoadFromXML(const QString& fFilename = {});
    QString Line(qsizetype fIndex) const override;
    /// The block's lines, from its opening to its closing tag.
    QStringList WriteBlock() const;
    QString Display() const;

    /// "(03) Baroque"
    QString Normalise(qsizetype fIndex) const;
    qsizetype IndexOf(const QString& fPeriod) const;
};

/// The code of a tree's root, which is the parent of every top-level entry.
inline const QString RootTreeCode = QStringLiteral("00");

struct TCodedRec
{
    QString CODE; // "01.02" for the second child of "01"
    QString Name;
    QString PARENTCODE;
};
using TInstrumentRec = TCodedRec;
using TStyleRec = TCodedRec;

/// Entries that form a tree by their codes.
class TCodedList : public TListObjRoot<TCodedRec>
{
public:
    const QString& XmlTag() const { return oBlock; }
    void AddItem(const QString& fCode, const QString& fName, const QString& fParentCode);
    /// Appends the rows of the file, or else of the program's settings; a root row becomes an item like any other.
    void LoadFromXML(const QString& fFilename = {});
    QString Line(qsizetype fIndex) const override;
    /// The block's lines, from its opening to its closing tag, with a root row first.
    QStringList WriteBlock() const;
    QString Display() const;

    /// "(01.02) Violin"
    static QString Normalize(const QString& fCode, const QString& fCaption) { return '(' + fCode + ") " + fCaption; }
    QString Normalise(qsizetype fIndex) const { return Normalize(Items[fIndex].CODE, Items[fIndex].Name); }
    /// "(01.02) Strings>Violin"; empty for a code that is not in the list.
    QString TreePathLabel(const QString& fCode) const;
    qsizetype IndexOf(const QString& fName) const;
    qsizetype IndexOfCode(const QString& fCode) const;

protected:
    TCodedList(QString fBlock, const QString& fNameAttribute);

private:
    QString oBlock;
};

class TInstruments : public TCodedList
{
public:
    TInstruments() : TCodedList("INSTRUMENTS", "INSTRUMENT") {}
};

class TStyles : public TCodedList
{
public:
    TStyles() : TCodedList("STYLES", "STYLE") {}
};

} // namespace quorlin
