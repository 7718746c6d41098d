#pragma once

#include "library/ULibManagerCoreClass.h"
#include "library/UNarrowNumbers.h"

namespace quorlin {

/// Rebuilds lookup tables from TITLES. One pass reads the values of all kinds, and one writes back the keys that
/// changed. It is one transaction, so keys and tables never disagree.
class TCrossIndexer
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TCrossIndexer)

public:
    /// Renumbered keys follow the order of the names. Kept ones spare rewriting the titles that hold them.
    enum class TKeys { Renumbered, Kept };

    TCrossIndexer(TLibCoreManager& fLibrary, TKeys fKeys) : oLibrary(fLibrary), oDBobj(fLibrary.DBObj()), oKeys(fKeys)
    {}

    bool ReCrossIndexTables(TSetEnumTags fTags);

private:
    static constexpr int NoKey = TNarrowNumbers::Narrowest;

    /// One field of all titles.
    struct TColumn
    {
        TEnumTags Tag;
        QHash<QString, int> Texts; // each distinct one, numbered
        TNarrowNumbers TextOf;     // for each title, its text's number
        TNarrowNumbers OldKeyOf;   // for each title of a keyed kind
        std::vector<QList<int>> KeysOfText;
        int LastKey = 0;
    };

    bool ReadTitles();
    bool WriteTable(TColumn& fColumn);
    bool WriteNames(TColumn& fColumn);
    bool WriteLinks(const TColumn& fColumn);
    bool WriteKeys();
    bool LoggedStep(const QString& fStep, const QString& fQuery, const std::function<bool()>& fWork);

    TLibCoreManager& oLibrary;
    TDBFirebirdIBDAC& oDBobj;
    TKeys oKeys;
    std::vector<int> oTitleKeys;
    std::vector<TColumn> oColumns;
};

} // namespace quorlin
