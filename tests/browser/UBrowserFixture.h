// A library of titles without files, for the browser's tests.
#pragma once

#include "library/ULibraryFixture.h"

namespace quorlin::test {

class TBrowserFixture : public TLibraryFixture
{
protected:
    /// The titles are "/m/1.flac", "/m/2.flac" and so on, in this order.
    void Fill(const QList<TFieldValues>& fTracks, const QString& fFolder = "/m")
    {
        ASSERT_TRUE(titles.ImportDataStart());
        for (int index = 0; index < fTracks.size(); ++index)
            titles.CB_InsertaRecord(fFolder + QString("/%1.flac").arg(index + 1), MakeRecord(fTracks[index]));
        ASSERT_TRUE(titles.ImportDataFinish() && library.ReCrossIndexLibrary());
        library.DbObjectsSQLAll();
    }

    TDBTitles& titles = library.Titles();
};

} // namespace quorlin::test
