// Editing the tags of titles that a grid shows: the files first, then the library's rows, index and lookup tables.
#pragma once

#include "tagio/UAudioDataClass.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace quorlin {

class TLibCoreManager;
class TTagger;

/// One title to edit: its key in the library and its file.
struct TTitleFile
{
    int Key = -1;
    QString Path;
};

/// Shows each file as it is worked on: its path and its number from 1. False stops before the next file.
using TFileStep = std::function<bool(const QString& fPath, qsizetype fNumber)>;

/// Every file that is read for an edit goes into an undo copy first, so that the last edit can be taken back, in the
/// files and in the library alike.
class TTitleEdits
{
    Q_DECLARE_TR_FUNCTIONS(quorlin::TTitleEdits)

public:
    TTitleEdits(TLibCoreManager& fLibrary, TTagger& fTagger);

    /// The files as they are now, each copied for Undo; nothing when one cannot be read.
    std::optional<TAudioDataList> ReadForEdit(const QList<TTitleFile>& fTitles);

    struct TSaved
    {
        /// Of the files that were written; their rows show what the files hold now.
        QList<int> Keys;
        /// The files that could not be written, or read back.
        QStringList Failed;
        bool Stopped = false;
    };
    /// Writes the flagged fields of the edit into each file, then brings the library's rows of the written ones in
    /// step. A file that was not written keeps its row.
    TSaved Save(const QList<TTitleFile>& fTitles, const TAudioDataWrite& fEdit, const TFileStep& fStep = {});

    /// Reads the files again and rewrites their rows and index entries. A file that cannot be read keeps its row as
    /// it was, and is listed.
    QStringList RefreshRowsFromFiles(const QList<TTitleFile>& fTitles, const TFileStep& fStep = {});

    bool CanUndo() const { return !oUndo.isEmpty(); }
    /// Writes back the files of the last edit as they were, and their rows. The undo copy is used up only once all
    /// was done. Gives the fields that differed.
    TSetEnumTags Undo(const TFileStep& fStep = {});

private:
    bool UpdateRow(int fKey, const QString& fPath, const TAudioDataRead& fRecord, TSetEnumTags fChanged);

    TLibCoreManager& oLibrary;
    TTagger& oTagger;
    QByteArray oUndo;
    /// The files as the edit found them, with what they hold beyond the texts of the undo copy, and the fields that
    /// the edit wrote.
    QHash<QString, TAudioDataRead> oBefore;
    TSetEnumTags oEdited;
};

} // namespace quorlin
