// A track list that was copied from another program: one line for each track, with tabs between its fields.
#pragma once

#include "albums/UAbstractSearchClass.h"

namespace quorlin {

/// The pasted text as a table, and the field that each column stands for. Column 0 is the row's number.
class TPastedList
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TPastedList)

public:
    static constexpr int MaxColumns = 14;

    explicit TPastedList(const QString& fText);

    /// At most as many rows as an album has room for tracks.
    const QList<QStringList>& Rows() const { return oRows; }
    int ColumnCount() const { return oColumnCount; }
    /// The lines of the text, the rows that were not kept among them.
    qsizetype LineCount() const { return oLineCount; }
    bool IsTooLong() const { return oLineCount > oRows.size(); }
    /// What is wrong with a text that is too long.
    QString TooLongText() const;

    std::optional<TEnumTags> TagOf(int fColumn) const { return oTags.at(fColumn); }
    /// The offered fields that no column has yet.
    TSetEnumTags FreeTags() const;
    /// Nothing happens for the first column, and for a field that is not free.
    void Map(int fColumn, std::optional<TEnumTags> fTag);

    // The mapping is kept in the running program's settings file.
    void LoadMapping();
    /// An empty list leaves the stored mapping alone.
    bool SaveMapping() const;

    TCD Album() const;

private:
    QString Value(qsizetype fRow, TEnumTags fTag) const;

    QList<QStringList> oRows;
    qsizetype oLineCount = 0;
    int oColumnCount = 1;
    std::array<std::optional<TEnumTags>, MaxColumns> oTags;
};

/// The source for pasted lists. It asks nobody: its one album is given to it.
class TItunesSearchClass : public TAbstractSearch
{
public:
    TItunesSearchClass() : TAbstractSearch(esItunes) {}

    void SetAlbum(const TCD& fAlbum)
    {
        FoundCDs = {fAlbum};
        CDx = fAlbum;
    }

protected:
    int Search() override { return FoundCDs.isEmpty() ? srNotFound : srSuccess; }
    int Lookup() override { return srSuccess; }
};

} // namespace quorlin
