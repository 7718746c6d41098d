#pragma once

#include <QStringList>

namespace quorlin {

/// An INI file held in memory until UpdateFile. Order and comments are kept. Names ignore case, except sections that
/// are named by a path.
class TIniFile
{
public:
    /// A missing file gives an empty one.
    explicit TIniFile(const QString& fFileName);
    virtual ~TIniFile() = default;

    const QString& FileName() const { return oFileName; }
    /// False when the file exists but could not be read. UpdateFile then refuses, for it would wipe the content.
    bool IsReadable() const { return oReadable; }

    QStringList Sections() const;
    bool SectionExists(const QString& fSection) const { return IndexOfSection(fSection) >= 0; }
    QStringList Keys(const QString& fSection) const;
    QString ReadString(const QString& fSection, const QString& fKey, const QString& fDefault = {}) const;
    /// Reads "True", "False" or a number.
    bool ReadBool(const QString& fSection, const QString& fKey, bool fDefault) const;
    /// A line break, which the format cannot hold, becomes a blank.
    void WriteString(const QString& fSection, const QString& fKey, const QString& fValue);

    QString Text() const;
    /// Saves as UTF-8, creating the folder when needed.
    [[nodiscard]] virtual bool UpdateFile() const;

protected:
    /// For a file whose text the descendant has obtained itself; nothing when it could not.
    TIniFile(QString fFileName, const std::optional<QString>& fText);

private:
    struct TLine
    {
        QString Key; // empty for a comment, which is held in Value
        QString Value;
    };
    struct TSection
    {
        QString Name;
        QList<TLine> Lines;
    };

    qsizetype IndexOfSection(const QString& fName) const;
    qsizetype EnsureSection(const QString& fName);

    QString oFileName;
    bool oReadable;
    QStringList oPreamble; // the lines before the first section
    QList<TSection> oSections;
};

} // namespace quorlin
