// A library of titles without files, for the browser's tests.
#pragma once

#include "library/ULibraryFixture.h"

namespace quorlin::test {

class TBrowserFixture : public TLibraryFixture
{
protected:
    /// With every table's query of all its rows.
    void Fill(const QList<TFieldValues>& fTracks, const QString& fFolder = "/m")
    {
        TLibraryFixture::Fill(fTracks, fFolder);
        library.DbObjectsSQLAll();
    }
};

} // namespace quorlin::test
