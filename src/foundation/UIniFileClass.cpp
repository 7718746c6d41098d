/*
 * Parses INI text into a preamble and named sections, answers reads and writes from that model,
 * and turns it back into text. Lines without a usable key are stored with an empty Key, so
 * comments keep their place when the file is rewritten. Changes reach the disk only through
 * UpdateFile.
 */
#include "foundation/UIniFileClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"

#include <QDir>
#include <QFileInfo>

namespace quorlin {

namespace {

std::optional<QString> ReadText(const QString& fFileName)
{
    // A missing file is empty text and may be created later; one that exists but cannot be read
    // gives nullopt, which blocks UpdateFile.
    if (!QFileInfo::exists(fFileName))
        return QString();
    const auto bytes = ReadWholeFile(fFileName);
    return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

bool IsSameName(const QString& fFirst, const QString& fSecond)
{
    // A name with a slash is compared with case, others without: "Volume" equals "volume", but
    // "/Music" is not "/music".
    return fFirst.compare(fSecond, fFirst.contains('/') ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

QString OnOneLine(const QString& fText)
{
    // A line break inside a value would split it, and the rest could be taken for a key or a
    // section on the next load.
    return ToEditorLineBreaks(fText).replace('\n', ' ');
}

} // namespace

TIniFile::TIniFile(const QString& fFileName) : TIniFile(fFileName, ReadText(fFileName)) {}

TIniFile::TIniFile(QString fFileName, const std::optional<QString>& fText)
    : oFileName(std::move(fFileName)), oReadable(fText.has_value())
{
    qsizetype section = -1;
    for (const QString& line : SplitToList(ToEditorLineBreaks(fText.value_or(QString())), "\n")) {
        const QString trimmed = line.trimmed();
        const auto [key, value] = SplitAtFirst(line, "=", false);
        // A section that appears twice is merged, since EnsureSection returns the index of the
        // first one.
        if (trimmed.startsWith('[') && trimmed.endsWith(']'))
            section = EnsureSection(trimmed.mid(1).chopped(1));
        else if (section < 0)
            oPreamble.append(line);
        else if (trimmed.startsWith(';') || !line.contains('=') || key.trimmed().isEmpty())
            oSections[section].Lines.append({{}, line});
        else // "key = value" is a person's spacing, whereas the blanks of "key= / " belong to the value
            oSections[section].Lines.append({key.trimmed(), key.endsWith(' ') ? value.trimmed() : value});
    }
}

QStringList TIniFile::Sections() const
{
    QStringList names;
    for (const TSection& section : oSections)
        names.append(section.Name);
    return names;
}

QStringList TIniFile::Keys(const QString& fSection) const
{
    QStringList keys;
    // For an unknown section the index is -1, and value() then gives an empty section.
    for (const TLine& line : oSections.value(IndexOfSection(fSection)).Lines) {
        if (!line.Key.isEmpty())
            keys.append(line.Key);
    }
    return keys;
}

QString TIniFile::ReadString(const QString& fSection, const QString& fKey, const QString& fDefault) const
{
    for (const TLine& line : oSections.value(IndexOfSection(fSection)).Lines) {
        if (IsSameName(line.Key, fKey))
            return line.Value;
    }
    return fDefault;
}

bool TIniFile::ReadBool(const QString& fSection, const QString& fKey, bool fDefault) const
{
    const QString text = ReadString(fSection, fKey).trimmed().toLower();
    if (text == "true" || text == "false")
        return text == "true";
    // Other text is read as a number, where anything but 0 is true; fDefault travels along as 1 or
    // 0.
    return StrToIntOrDefault(text, fDefault) != 0;
}

void TIniFile::WriteString(const QString& fSection, const QString& fKey, const QString& fValue)
{
    QList<TLine>& lines = oSections[EnsureSection(fSection)].Lines;
    // A key that exists is changed in place, so its position and spelling stay.
    const auto line = std::ranges::find_if(lines, [&](const TLine& fLine) { return IsSameName(fLine.Key, fKey); });
    if (line == lines.end())
        lines.append({fKey, OnOneLine(fValue)});
    else
        line->Value = OnOneLine(fValue);
}

QString TIniFile::Text() const
{
    QStringList lines = oPreamble;
    for (const TSection& section : oSections) {
        lines.append('[' + section.Name + ']');
        // A keyless line holds its raw text in Value and gets no "=". A line read as "key = value"
        // is written as "key=value".
        for (const TLine& line : section.Lines)
            lines.append(line.Key.isEmpty() ? line.Value : line.Key + '=' + line.Value);
        lines.append(QString());
    }
    return lines.join('\n');
}

bool TIniFile::UpdateFile() const
{
    // oReadable is tested first, since the model of an unreadable file is empty and would
    // overwrite its contents.
    return oReadable && QDir().mkpath(QFileInfo(oFileName).path()) && WriteWholeFile(oFileName, Text().toUtf8());
}

qsizetype TIniFile::IndexOfSection(const QString& fName) const
{
    // Flattened just as EnsureSection stores it; otherwise a name with a line break would not be
    // found after being appended, and -1 would be used as an index.
    const QString name = OnOneLine(fName);
    const auto found =
        std::ranges::find_if(oSections, [&](const TSection& fOne) { return IsSameName(fOne.Name, name); });
    return found == oSections.end() ? -1 : found - oSections.begin();
}

qsizetype TIniFile::EnsureSection(const QString& fName)
{
    if (!SectionExists(fName))
        oSections.append({OnOneLine(fName), {}});
    return IndexOfSection(fName);
}

} // namespace quorlin
