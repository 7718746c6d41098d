#pragma once

#include "library/database/UDBSQLiteClass.h"
#include "textrules/UStrFormatingActionTypes.h"

namespace quorlin {

struct TActionListData
{
    int NDX = -1; // the chapter
    int RANK = -1;
    TRule Rule;
};

/// How the movements page numbers them.
struct TMovementFormat
{
    TEnumTags Tag = etTitle;
    QString Before = ": ";
    int Numeral = 1; // 0 digits, 1 Roman
    int Leading = 0; // 0 nothing, 1 a zero, 2 a blank
    QString After = ". ";
    int Offset = 1;

    QString Options() const;
    bool operator==(const TMovementFormat&) const = default;
};

/// The mark by which a rule names the leading of that number.
QString LeadingMark(int fLeading);

/// The rule lists that the user has saved by name ("chapters") in "actions.db3", and the working list beside that file.
/// Names ignore case. Each change is all or nothing, and gives False when it failed.
class TActionlist
{
public:
    /// Creates the file and its tables when they are missing.
    bool Open(const QString& fFolder);
    const QString& FilePath() const { return oActionFilePath; }

    bool HasActions() { return !ListActions().isEmpty(); }
    QStringList ListActions();
    QList<TActionListData> ListActionLists(const QString& fName);
    /// Writes the included rules behind those of the chapter, or in their place.
    [[nodiscard]] bool SaveChapter(const QString& fName, const QList<TRule>& fRules, bool fReplace);
    /// With its rules.
    [[nodiscard]] bool DeleteAction(const QString& fName);
    [[nodiscard]] bool DeleteActionListRow(int fActionNDX, int fRankNDX);

    TMovementFormat GetMovementFormat();
    bool SetMovementFormat(const TMovementFormat& fFormat);

    QList<TRule> LoadWorkingList() const;
    bool SaveWorkingList(const QList<TRule>& fRules) const;

private:
    TDBObjectRoot& DBobj() { return oModule.DBobj; }
    std::optional<int> ActionNDX(const QString& fName);

    TDMAct oModule;
    QString oActionFilePath;
};

} // namespace quorlin
