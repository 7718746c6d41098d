#pragma once

#include "albums/UAbstractSearchClass.h"

namespace quorlin {

class TXMLIO;

/// Albums by keywords from the product-advertising service.
class TAmazonSearch : public TAbstractSearch
{
public:
    TAmazonSearch()
        : TAbstractSearch(esAmazon, {"amazon//host", "amazon//accesskey", "amazon//secretkey", "amazon//associatetag"})
    {}

    void SetMusicSearchIndex(bool fIsClassical) { oIsClassical = fIsClassical; }

protected:
    int Search() override;
    int Lookup() override;

private:
    using TParameters = QMap<QString, QString>; // with their values encoded; the signature needs them in this order
    using TParser = int (TAmazonSearch::*)(const TXMLIO&);

    QString SignedURL(TParameters fParameters) const;
    int Ask(const TParameters& fParameters, TParser fParser);
    int ParseSearchResult(const TXMLIO& fAnswer);
    int ParseLookupResult(const TXMLIO& fAnswer);

    bool oIsClassical = false;
};

} // namespace quorlin
