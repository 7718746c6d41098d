#pragma once

#include "audio/UAudioFilesManagerClass.h"
#include "audio/UBassConverterClass.h"
#include "platform/desktop/UFileSystem.h"

#include <QSet>

#include <set>

namespace quorlin {

class TAudioDataWrite;

/// One run of a TAudioFilesManager: it deals with file after file, and remembers which must not be overwritten.
class TCopyRun
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TCopyRun)

public:
    TCopyRun(const TCopyOptions& fOptions, const QStringList& fInputs, std::function<void(int)> fConvertProgress);

    TCopyResult PerformCopy(const QString& fSource, const QString& fTarget);
    void Stop();
    bool IsStopped() const { return oIsStopped; }

private:
    struct TPlace
    {
        QString Path;
        bool Overwrites = false;
        /// How the result is worded.
        QString Wording;
    };

    /// Nothing when the file is to be skipped.
    std::optional<TPlace> ChoosePlace(const QString& fSource, const QString& fTarget) const;
    TCopyResult Copy(const QString& fSource, const TPlace& fPlace);
    TCopyResult Convert(const QString& fSource, const TPlace& fPlace);
    void ChangeTags(TAudioDataWrite& fRecord) const;
    /// Within one file system a move is a rename, so that the file is never in both places; False where it cannot be,
    /// as across file systems, and the move is then a copy and a delete.
    bool MoveByRenaming(const QString& fSource, const TPlace& fPlace);
    /// Gives the reason when it fails.
    std::optional<QString> Deliver(const QString& fFile, const TPlace& fPlace);
    void Protect(const QString& fPath);
    bool IsProtected(const QString& fPath) const;

    const TCopyOptions oOptions;
    TBassConverter oConverter;
    bool oIsStopped = false;
    // Identities see through links and drives that ignore case; paths serve where identities do not last, as on FAT.
    std::set<TFileIdentity> oProtectedFiles;
    QSet<QString> oProtectedPaths;
};

} // namespace quorlin
