// Moving audio files about: names from their tags, and the discs of a box set into folders of their own. No file is
// ever replaced: what would take an existing name stays where it is, and is listed.
#pragma once

#include "tagio/UTaggerClass.h"

#include <functional>

namespace quorlin {

/// "(01)Title.flac": the track number and the title, without what a file name should not hold, and short enough for
/// the file system, which counts the name's bytes. The extension is kept whole.
QString ProposeFileName(const QString& fTrackNumber, const QString& fTitle, const QString& fExtension);
/// A name that stays in its folder and that the file system can hold.
bool IsUsableFileName(const QString& fName);

struct TMoveReport
{
    /// Source and target of each file that was moved.
    QList<std::pair<QString, QString>> Moved;
    QList<TFileFailure> Skipped;
};

/// Gives each file the target's name, refusing to replace a file. The progress gets each file before it is moved,
/// and may end the work by returning False.
TMoveReport MoveFiles(const QList<std::pair<QString, QString>>& fMoves,
                      const std::function<bool(const QString& fText)>& fProgress = {});

/// The discs of a box set whose files lie in one folder, with the disc's number in their names.
struct TBoxSetGrouping
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TBoxSetGrouping)

public:
    QString Root;
    QStringList Formats;
    /// The beginning of each disc folder's name, such as "CD".
    QString FolderName;
    /// Where the disc's number stands in each file name, counted from 1, and how many digits it has.
    int NumberStart = 1;
    int NumberLength = 2;

    /// What keeps the grouping from starting; empty when it may.
    QString CheckInput() const;
    /// The disc of the file, from its name; 0 for none.
    int DiscOf(const QString& fFileName) const;
    /// Creates one folder for each disc, and moves each file into its disc's folder. Nothing is created when the
    /// input is refused, nor when the discs are 1000 or more, which is told in the report's first line. Files whose
    /// names are not UTF-8 stay, and are listed with those skipped; their discs are among those made.
    std::optional<TMoveReport> Run(QString& fError,
                                   const std::function<bool(const QString& fText)>& fProgress = {}) const;
};

} // namespace quorlin
