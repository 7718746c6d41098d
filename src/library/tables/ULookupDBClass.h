#pragma once

#include "library/tables/UDBLogicalObjectClass.h"
#include "library/tables/UTitleColumns.h"

namespace quorlin {

/// A condition on TITLES as T; empty for no restriction.
struct TTitlesCondition
{
    QString SQL;
    /// It names columns that the table's TitlesTableJoint brings in.
    bool UseTableJoin = false;
};

struct TTitleCover
{
    QString MD5;
    QString PictureFile;
};

/// The kinds whose tables have an index in the order that their panels list all their rows in; the trees have orders
/// of their own.
inline constexpr TSetEnumTags DictionaryIndexedKinds = LookupKinds - TSetEnumTags{etGenre, etInstruments, etEpoque};

/// The table of one field's distinct values: a category of the library. The row of key 0 stands for a missing value.
/// As it is, this class serves the flat tables, whose key each title holds.
class TDBLookup : public TCustomAudioDBObjects
{
public:
    TDBLookup(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, TEnumTags fTag);

    const TEnumTags Tag;
    /// The column of the names.
    const QString IndexOfField;

    // For panels

    QString SelectAllSQL(const QString& fPrefix = "T") const override;
    /// The rows that occur among the titles which these joins and conditions leave; all rows without any.
    QString SelectPanelSQL(const QString& fConditions) const;
    /// Keeps the titles of a panel's selection: the row's key, or its code in a tree, and its caption.
    virtual TTitlesCondition TitlesWhereSQL(const QVariant& fKey, const QVariant& fCaption) const;
    virtual QString TitlesTableJoint() const { return {}; }
    /// Of the titles of that selection; none without one. A table that needs no caption may be given none.
    QStringList FindFilesFromCode(const QVariant& fKey, const QVariant& fCaption = {}) const;
    QStringList FindDirectoriesFromCode(const QVariant& fKey, const QVariant& fCaption = {}) const;
    /// Of the first title of a keyed kind's row.
    std::optional<TTitleCover> FindCoverForAnAlbum(int fKey) const;
    /// Reports each title that has no value of this kind as an error and in the log.
    void CheckMissingMetadata() const;

    // Keeping it in step with TITLES

    /// The names that a title's text stands for, as they are stored.
    virtual QStringList NamesIn(const QString& fText);
    /// -1 when there is no such row.
    int IndexOf(const QString& fName) const;
    /// Gives the new key; -1 on failure.
    int Insert(const QString& fName);
    /// Of the row that is there, or else of a new one.
    int KeyFor(const QString& fName);
    /// While a scan adds many titles: the names are read once, so that only a new one costs statements. Nothing
    /// else may write the table meanwhile; a tree, which adds parents of its own, is always asked.
    void RememberNames();
    void ForgetNames() { oKnownKeys.reset(); }
    /// Replaces all rows by these. The caller commits, then calls FinishRebuild.
    bool Rebuild(const QMap<int, QString>& fRows);
    bool FinishRebuild(int fLastKey);
    /// Deletes the rows that no title uses.
    virtual bool DeleteStray();
    /// Gives key 0 to the titles without a value, and says whether there are any.
    virtual bool HaveEmpty();
    virtual bool AddEmptyLabel(const QString& fLabel);

    /// True for a row, under that alias, which some title uses.
    virtual QString IsUsedSQL(const QString& fAlias) const;

    /// How the row of the titles without a value is named.
    static QString LabelText(const QString& fLabel) { return "( " + fLabel + " )"; }

protected:
    /// Joins the table, as P, to TITLES as T.
    virtual QString JoinToTitlesSQL() const;
    /// Selects a panel's rows, given a table of their keys as S.
    virtual QString PanelRowsSQL(const QString& fKeys) const;
    virtual bool InsertRow(int fKey, const QString& fName);
    /// The table has these rows and no other.
    bool HoldsExactly(const QMap<int, QString>& fRows) const;
    /// Runs when rows were added.
    virtual bool RowsAdded() { return true; }
    /// Its rows have codes that depend on the other rows, and RowsAdded adds the parents that are missing.
    virtual bool IsTree() const { return false; }
    /// A row is its key and its name alone, as the plain InsertRow writes it.
    virtual bool IsNameAlone() const { return !IsTree(); }
    QString IsBlankSQL() const;

private:
    QString SelectionSQL(const QVariant& fKey, const QVariant& fCaption) const;

    std::optional<QHash<QString, int>> oKnownKeys; // by the name without trailing blanks, as the engine compares
};

using TDBArtists = TDBLookup;
using TDBAlbums = TDBLookup;
using TDBComposers = TDBLookup;
using TDBCompositions = TDBLookup;
using TDBGroupings = TDBLookup;
using TDBTechs = TDBLookup;
using TDBCusts1 = TDBLookup;
using TDBCusts2 = TDBLookup;
using TDBCusts3 = TDBLookup;

} // namespace quorlin
