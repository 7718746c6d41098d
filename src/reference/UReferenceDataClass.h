// Looks names and titles up in the reference data. FindString answers for a tag that is being cleaned; ListAnswer for
// what a user typed into a pick box: names that begin with it, or with a "*" anywhere, names that contain it.
#pragma once

#include "reference/UCompositionFinderClass.h"

namespace quorlin {

enum TEQueryResults { eqrfound, eqrNOTfound, eqrComposerNotFound, eqrComposerHasNoCatalog };

struct TRefComposerRecord
{
    int NDX = -1;
    QString Name;
    QString Period;
    /// Found by a single word of the name given, which may be another's: "Pablo" of "Pablo Casals".
    bool ByAnyWord = false;
};

struct TRefAlbumArtistsRecord
{
    int NDX = -1;
    QString Name;
    QStringList Roles;
};

struct TReferenceCompositionRecord
{
    int NDX = -1;
    QString Name; // coded
};

class TReferenceDataComposers
{
public:
    TReferenceDataComposers(TReferenceTables& fTables, QString fLanguage)
        : oTables(fTables), oLanguage(std::move(fLanguage))
    {}

    /// Whether several words may also find the composers that have any one of them. The player does without.
    bool UseAnyWordFallback = true;

    QList<TRefComposerRecord> FindString(const QString& fValue) const;
    QList<TRefComposerRecord> ListAnswer(const QString& fUsrInput) const;

private:
    template <typename TPredicate>
    QList<TRefComposerRecord> Select(TPredicate fPredicate) const;
    QList<TRefComposerRecord> WithAnyWord(const QString& fText) const;

    TReferenceTables& oTables;
    QString oLanguage;
};

class TReferenceDataAlbumArtists
{
public:
    /// The format "FL" puts first names first; any other, the last name.
    TReferenceDataAlbumArtists(TReferenceTables& fTables, QString fLanguage, QString fFormat)
        : oTables(fTables), oLanguage(std::move(fLanguage)), oFormat(std::move(fFormat))
    {}

    /// Roles in brackets behind the name are ignored. Each name is given in both forms, joined by "*".
    QList<TRefAlbumArtistsRecord> FindString(const QString& fValue) const;
    QList<TRefAlbumArtistsRecord> ListAnswer(const QString& fUsrInput) const;

private:
    template <typename TPredicate>
    QList<TRefAlbumArtistsRecord> Select(bool fBothNames, TPredicate fPredicate) const;
    const QString& NameOf(const TPerformerRow& fRow) const;

    TReferenceTables& oTables;
    QString oLanguage;
    QString oFormat;
};

class TReferenceCompositions
{
public:
    struct TAnswer
    {
        TEQueryResults Status = eqrNOTfound;
        QList<TReferenceCompositionRecord> Records;
        /// One record that the title names beyond doubt, so that it may be written without asking.
        bool Sure = false;
    };

    TReferenceCompositions(TReferenceTables& fTables, const QString& fLanguage);

    /// The value is the title, "@" and the composer. At most a hundred candidates, translated. A composer's name that
    /// fits several composers gives the candidates of them all, none sure.
    TAnswer FindString(const QString& fValue);
    /// The works of the composer of exactly that name whose coded text contains the input, else all; not translated.
    TAnswer ListAnswer(const QString& fComposer, const QString& fUsrInput) const;
    /// The names of the composers that have works, each with their number.
    QList<std::pair<QString, int>> SearchComposersWithCatalog() const;

private:
    TReferenceTables& oTables;
    TCompositionFinder oFinder;
};

} // namespace quorlin
