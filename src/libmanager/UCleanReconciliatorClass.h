// Which composers and album artists of a library the reference data does not know.
#pragma once

#include "library/database/UDMAbsReferenceData.h"

#include <QStringList>

namespace quorlin {

class TCleanReconciliator
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TCleanReconciliator)

public:
    enum class TKind { Composers, AlbumArtists };
    /// "A" or "a", "C" or "c"; nothing for another letter.
    static std::optional<TKind> KindFromLetter(QChar fLetter);

    explicit TCleanReconciliator(TDBObjectRoot& fLibrary) : oLibrary(fLibrary) {}

    /// "F L" looks album artists up by their full name, anything else by the name with the last name first.
    QString ArtistFormat = "L, F";
    const bool* ToStopPtr = nullptr;
    std::function<void(const QString& fName, qint64 fRow)> CB_Progress;

    /// Tells the user when the reference data cannot be opened.
    bool SetRefDBPath(const QString& fPath);
    /// The number of names that the reference data lacks, also written sorted into ListFile; -1 when the library is
    /// not connected, the reference data is not open, or the check was stopped.
    int CheckNames(TKind fKind);
    const QStringList& MissingNames() const { return oMissingList; }
    /// "MissingComposers.txt" or "MissingArtists.txt" in the music folder.
    static QString ListFile(TKind fKind);
    /// The folders of the titles with the missing names, sorted; nothing when stopped.
    std::optional<QStringList> FoldersOfMissingNames(TKind fKind);

    /// Names such as "Anonymous" or "Various", which no reference can hold.
    static bool IsGenericName(TKind fKind, const QString& fName);
    /// An album artist without its role in brackets.
    static QString NameWithoutRole(const QString& fEntry);

private:
    bool IsStopped() const { return ToStopPtr && *ToStopPtr; }
    void Report(const QString& fName, qint64 fRow) const;

    TDBObjectRoot& oLibrary;
    TDMAbsReferenceData oQcleanDB;
    bool oReferenceOpen = false;
    QStringList oMissingList;
};

} // namespace quorlin
