// The fields with several values: each name has one row, and a link table ties it to its titles.
#pragma once

#include "library/tables/ULookupDBClass.h"

namespace quorlin {

class TDBLinkedLookup : public TDBLookup
{
public:
    /// Besides line breaks, each of the separators parts two names.
    TDBLinkedLookup(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback, TEnumTags fTag,
                    QString fSeparators = {});

    TCustomAudioDBObjects Links;

    QStringList NamesIn(const QString& fText) override;
    bool Link(int fNameKey, int fTitleKey);
    /// The column of the links that holds the name's key.
    QString LinkColumn() const { return IndexOfField + "NDX"; }
    /// Links the titles to the names in the text and to no others. Names that lose their last title are deleted.
    /// fKeyOf, when given, stands for KeyFor: for a caller that knows the keys of names it has met.
    bool RefreshColumn(const QString& fNewValue, const QList<int>& fTitleKeys,
                       const std::function<int(const QString&)>& fKeyOf = {});
    bool HaveEmpty() override;
    QString IsUsedSQL(const QString& fAlias) const override;

protected:
    QString JoinToTitlesSQL() const override;
    /// Runs when one of these names may have lost its last title.
    virtual bool DeleteIfStray(const QSet<int>& fKeys);

private:
    QString oSeparators;
};

class TAlbumArtists : public TDBLinkedLookup
{
public:
    TAlbumArtists(TDBFirebirdIBDAC& fDBobj, const TLibraryFeedback& fFeedback)
        : TDBLinkedLookup(fDBobj, fFeedback, etAlbumArtists)
    {}

    TTitlesCondition TitlesWhereSQL(const QVariant& fKey, const QVariant& fCaption) const override;
    QString TitlesTableJoint() const override { return "INNER JOIN ALBUMARTIST_TITLES AAT ON (T.NDX = AAT.TITLENDX)"; }
    /// Hands over every name with its key, in order.
    void Scan(const std::function<void(int, const QString&)>& fCallback) const;
    static QString SQlPickFromEditForm(const QString& fSearch);

protected:
    QString PanelRowsSQL(const QString& fKeys) const override;
};

} // namespace quorlin
