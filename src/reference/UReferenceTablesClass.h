#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

#include <map>
#include <optional>
#include <stdexcept>

namespace quorlin {

class TConnection;

/// The composers whose catalogues need rules of their own, by their keys in REFCOMPOSERS.
enum TSpecialComposer {
    JohannChristianBachNdx = 28,
    BeethovenNdx = 45,
    PlainNumberCatalogNdx = 60, // 12, 12a, 12/3
    BSeriesCatalogNdx = 79,     // 12, B12, 12a, 12/3
    JosephHaydnNdx = 221,
    PurcellNdx = 355,
    SmetanaNdx = 419,
    TartiniNdx = 439,
    TelemannNdx = 444,
};

struct TComposerRow
{
    int NDX = -1;
    QString FullName;
    QString FullNameAscii;
    QString CatalogInit;
    int CatalogDigit = 0;
    QString Period;
    QString PeriodFR;
};

struct TPerformerRow
{
    int NDX = -1;
    QString FullName;
    QString FullNameComma;
    QString FullNameAscii;
    QString Roles; // each in square brackets
    QString RolesFR;
};

/// The search columns are in upper case; those that are lists are joined by "~".
struct TCompositionRow
{
    int NDX = -1;
    QString FullName; // the coded composition
    QString CatalogNumber;
    QString Opus;
    bool WoO = false;
    QString RankNumber;
    QString Tonality;
    QString Instruments;
    QString ShortName;
    QString NickName;
    QString TypeComposition;
};

/// The reference database could not be read. That is no "not found": it must reach the user.
class TReferenceError : public std::runtime_error
{
public:
    explicit TReferenceError(const QString& fReason) : std::runtime_error(fReason.toStdString()) {}
};

/// The rows of a connected reference database, in the order of their keys. Each table is read when it is first asked
/// for, so the text of a tag never enters a query. Every operation may throw TReferenceError.
class TReferenceTables
{
public:
    explicit TReferenceTables(TConnection& fConnection) : oConnection(fConnection) {}

    const QList<TComposerRow>& Composers();
    const QList<TPerformerRow>& Performers();
    const QList<TCompositionRow>& Compositions(int fComposerNdx);
    /// By composer.
    QHash<int, int> CompositionCounts();
    /// Both in upper case.
    const QSet<QString>& Instruments();
    const QSet<QString>& MusicalTerms();
    /// Empty when the dictionary lacks the word. The kind is the letter of a composition part.
    QString Translation(const QString& fLanguage, QChar fKind, const QString& fWord);

private:
    QSet<QString> ReadWords(const QString& fTable);

    TConnection& oConnection;
    std::optional<QList<TComposerRow>> oComposers;
    std::optional<QList<TPerformerRow>> oPerformers;
    std::map<int, QList<TCompositionRow>> oCompositions;
    std::optional<QSet<QString>> oInstruments;
    std::optional<QSet<QString>> oMNames;
    std::optional<QHash<QString, QString>> oDictionary;
};

} // namespace quorlin
