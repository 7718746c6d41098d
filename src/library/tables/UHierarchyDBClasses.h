// Genres, instruments and periods, whose tags may begin with a code: "(02.01) Baroque>Concerto grosso".
#pragma once

#include "library/tables/ULinkedLookupDBClass.h"

namespace quorlin {

/// What genres and instruments share. Each row has a CODE, a PARENTCODE and the text to show. A name without a code
/// hangs under the root, with "R" and its key for a code.
class TCodeTree
{
public:
    explicit TCodeTree(TDBLookup& fTable) : oTable(fTable) {}

    bool InsertRow(int fKey, const QString& fName) const;
    bool AddEmptyLabel(const QString& fText) const;
    /// Gives each row whose parent is missing one under the root, named after the first level of its path.
    bool AddMissingParents() const { return Arrange(false); }
    /// Leaves just the rows that titles use and the parents that those need, as a rebuild would.
    bool DeleteStray() const { return Arrange(true); }
    /// The names of the rows that share a code, each followed by CR.
    QString CheckDuplicateCodes() const;

    /// Both give the rows in the order of their codes, then the uncoded ones by name.
    QString SelectAllSQL() const { return "SELECT * FROM " + oTable.TableName + " A" + OrderSQL(); }
    QString PanelRowsSQL(const QString& fKeys) const;

private:
    struct TRow
    {
        int Key = 0;
        QString Name;
        QString Code;
        QString ParentCode;
        QString Display;
    };

    static TRow RowFor(int fKey, const QString& fName);
    QString OrderSQL() const;
    bool Store(const TRow& fRow) const;
    bool Arrange(bool fDeleteStrays) const;

    TDBLookup& oTable;
};

/// A lookup table that is a tree.
template <typename TBase>
class TDBTreeLookup : public TBase
{
public:
    using TBase::TBase;

    QString SelectAllSQL(const QString& = {}) const override { return oTree.SelectAllSQL(); }
    bool DeleteStray() override { return oTree.DeleteStray(); }
    bool AddEmptyLabel(const QString& fLabel) override { return oTree.AddEmptyLabel(TBase::LabelText(fLabel)); }
    QString CheckDuplicateCodes() const { return oTree.CheckDuplicateCodes(); }

protected:
    QString PanelRowsSQL(const QString& fKeys) const override { return oTree.PanelRowsSQL(fKeys); }
    bool InsertRow(int fKey, const QString& fName) override { return oTree.InsertRow(fKey, fName); }
    bool RowsAdded() override { return oTree.AddMissingParents(); }
    bool IsTree() const override { return true; }

private:
    TCodeTree oTree{*this};
};

class TDBGenres : public TDBTreeLookup<TDBLookup>
{
public:
    TDBGenres(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback) : TDBTreeLookup(fDBobj, fFeedback, etGenre)
    {}

    /// A top-level code selects its whole branch, any other just its own row.
    TTitlesCondition TitlesWhereSQL(const QVariant& fKey, const QVariant& fCaption) const override;
    QString TitlesTableJoint() const override { return "INNER JOIN GENRES G ON (T.GENRENDX = G.NDX)"; }
};

class TDBInstruments : public TDBTreeLookup<TDBLinkedLookup>
{
public:
    TDBInstruments(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback)
        : TDBTreeLookup(fDBobj, fFeedback, etInstruments, ";/,:")
    {}

    /// A code selects its whole branch.
    TTitlesCondition TitlesWhereSQL(const QVariant& fKey, const QVariant& fCaption) const override;
    QString TitlesTableJoint() const override;

protected:
    bool DeleteIfStray(const QSet<int>&) override { return DeleteStray(); }
};

/// A flat list, in the order of the codes.
class TDBPeriods : public TDBLookup
{
public:
    TDBPeriods(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback) : TDBLookup(fDBobj, fFeedback, etEpoque) {}

    QString SelectAllSQL(const QString& = {}) const override
    {
        return "SELECT NDX, PERIODIO FROM PERIODS ORDER BY PERIOD";
    }
    bool AddEmptyLabel(const QString& fLabel) override;

protected:
    QString PanelRowsSQL(const QString& fKeys) const override;
    bool InsertRow(int fKey, const QString& fName) override;
    bool IsNameAlone() const override { return false; }

private:
    bool Store(const QVariantList& fRow);
};

} // namespace quorlin
