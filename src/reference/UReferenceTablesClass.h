#pragma once

#include <QCoreApplication>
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
    Q_DECLARE_TR_FUNCTIONS(quorlin::TReferenceTables)

public:
    explicit TReferenceTables(TConnection& fConnection) : oConnection(fConnection) {}

    const QList<TComposerRow>& Composers();
    /// The composers whom a name as tags hold it may mean: "Schubert", "Franz Schubert", "Schubert, Franz (1797-1828)",
    /// "J.S. Bach", with or without accents: each whose name holds every word given. Several when the name fits each.
    QList<TComposerRow> ComposersOfName(const QString& fName);
    const QList<TPerformerRow>& Performers();
    const QList<TCompositionRow>& Compositions(int fComposerNdx);
    /// By composer.
    QHash<int, int> CompositionCounts();
    /// Both in upper case.
    const QSet<QString>& Instruments();
    const QSet<QString>& MusicalTerms();
    /// Words that tell no work from another, in upper case.
    const QSet<QString>& SmallWords();
    /// Each other spelling of a word, in plain upper case, to the one that stands for them all: "FANTAISIE" to
    /// "FANTASIE".
    const QHash<QString, QString>& WordForms();
    /// The forms under which a word is compared: in plain upper case, with "Ö" also as "OE", with the other spellings
    /// of the word as the usual one, and a plural also as its singular. "Erlkoenig" meets "Erlkönig" and "ERLKONIG".
    const QStringList& WordKeys(const QString& fWord);
    /// Those of every word of a text.
    QSet<QString> KeysOfWords(const QString& fText);
    /// The words of a text in plain upper case, joined by blanks: "LES PRELUDES" for "Les préludes".
    static QString PlainWords(const QString& fText);
    /// Those of the instruments, the terms and the small words.
    const QSet<QString>& InstrumentKeys();
    const QSet<QString>& TermKeys();
    const QSet<QString>& SmallWordKeys();
    struct TWorkKeys
    {
        QSet<QString> Names; // of the name, nickname and instruments
        QString Name;        // the name's words, in plain upper case, joined by blanks
        QSet<QString> Terms;
        QSet<QString> Instruments;
    };
    const TWorkKeys& KeysOfWork(const TCompositionRow& fWork);
    /// Empty when the dictionary lacks the word. The kind is the letter of a composition part.
    QString Translation(const QString& fLanguage, QChar fKind, const QString& fWord);

private:
    QSet<QString> ReadWords(const QString& fTable);
    QSet<QString> KeysOfAll(const QSet<QString>& fWords);
    bool HasTable(const QString& fTable);
    void RequireTable(const QString& fTable);
    /// Other names of composers, each with the composer's own: "Hensel, Fanny" of "Mendelssohn, Fanny (1805-1847)".
    QList<std::pair<QString, QString>> OtherNames();

    TConnection& oConnection;
    std::optional<QList<TComposerRow>> oComposers;
    /// The words of the family name and of the rest of each composer's name and other names, by index in Composers().
    QList<std::pair<qsizetype, std::pair<QStringList, QStringList>>> oComposerWords;
    std::optional<QList<TPerformerRow>> oPerformers;
    std::map<int, QList<TCompositionRow>> oCompositions;
    std::optional<QSet<QString>> oInstruments;
    std::optional<QSet<QString>> oMNames;
    std::optional<QSet<QString>> oSmallWords;
    std::optional<QHash<QString, QString>> oWordForms;
    QHash<QString, QStringList> oWordKeys;
    std::optional<QSet<QString>> oInstrumentKeys;
    std::optional<QSet<QString>> oTermKeys;
    std::optional<QSet<QString>> oSmallWordKeys;
    QHash<int, TWorkKeys> oWorkKeys;
    std::optional<QHash<QString, QString>> oDictionary;
};

} // namespace quorlin
