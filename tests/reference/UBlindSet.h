// Runs a set of titles, written apart from the reference data, through cleaning as a track's would run, and compares
// what cleaning writes or offers with an answer key kept in another file.
//
// titles.tsv: id, author, composer as tagged, title, separated by tabs. answers.tsv: id and the answer:
//   work | <surname> | <facts>...   facts: op142/1, woo80, D 935/1, Hob XVI:52, Bb, c#, #21, "Moonlight"
//   name | <surname> | <the work's usual English name>
//   several                         a range, a selection, a medley: no work may be written
//   none                            no work of the composer's
#pragma once

#include "reference/UReferenceTablesClass.h"

#include <QMap>
#include <QStringList>

namespace quorlin {
class TDBObjectRoot;
}

namespace quorlin::test {

struct TBlindFigures
{
    /// Of the titles that name one work.
    int Named = 0;
    int WrittenRight = 0;
    int OfferedRight = 0;
    int OfferedWithoutIt = 0;
    int Nothing = 0;
    int WrittenWrong = 0;
    /// Answers that give nothing to compare a work with.
    int Unjudged = 0;
    /// Of the titles that name several works, or none.
    int NotOne = 0;
    int NotOneWritten = 0;

    int Offered() const { return WrittenRight + OfferedRight; }
};

struct TBlindResult
{
    QMap<QString, TBlindFigures> ByAuthor;
    /// One line for each title that did not end with its work written, or with a question that offers it.
    QStringList Misses;
    /// Titles whose work was written wrongly, or written at all where none may be.
    QStringList Faults;

    TBlindFigures Total() const;
    QString Report() const;
};

/// Runs the titles against the reference data of the database. Empty when the files cannot be read.
TBlindResult RunBlindSet(const QString& fTitlesFile, const QString& fAnswersFile, TDBObjectRoot& fReference);

} // namespace quorlin::test
