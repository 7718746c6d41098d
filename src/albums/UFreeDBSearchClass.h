// Albums from a server that speaks CDDB, level 5, over HTTP.
#pragma once

#include "albums/UAbstractSearchClass.h"

namespace quorlin {

class TFreeDBNoCDSearchClass : public TAbstractSearch
{
public:
    TFreeDBNoCDSearchClass() : TAbstractSearch(esFreeDB, {"cddb//server", "cddb//email"}) {}

    /// The disc id, the number of tracks, each track's offset in frames and the length in seconds, between blanks.
    QString CDID;

protected:
    int Search() override;
    int Lookup() override;

private:
    /// The answer's lines; nothing when it cannot be fetched.
    std::optional<QStringList> Ask(const QString& fCommand, const QString& fData) const;
    int ParseSearchResult(const QStringList& fLines);
    int ParseLookupResult(const QStringList& fLines);
};

/// Searches for the disc that is in the drive.
class TFreeDBSearchClass : public TFreeDBNoCDSearchClass
{
public:
    /// Gives the drive's disc in the form of CDID; empty without a disc.
    std::function<QString()> CB_CDDeviceQuery;

protected:
    int Search() override;
};

} // namespace quorlin
